// Qt's own texts in the program's windows, such as the fields' context menu
// (Deshacer, Rehacer, Cortar, Copiar, Pegar, Borrar, Seleccionar todo) and
// the error box's button, come from the translations Qt installs (Debian's
// qt6-translations-l10n): in the user's language, and in Spanish, the
// program's language, when Qt has none for it. The program's own texts and
// error messages are its own and are not translated.
//   es_ES, es_MX -> Spanish;  de_DE -> German;  en_US -> English, Qt's own
//   gl_ES (no Qt translation), C -> Spanish
#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

// Installs the translator into the application, which owns it, and returns
// it; nothing if Qt's translations are not installed.
QTranslator* CargarTraduccionesDeQt(QCoreApplication& aplicacion, const QLocale& region);
