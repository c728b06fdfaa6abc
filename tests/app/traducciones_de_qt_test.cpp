// Qt's own texts, here the fields' context menu, in the user's language,
// and in Spanish when Qt has no translation for it.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

#include "traducciones_de_qt.h"

namespace {

// The menu is built anew on each call, so its texts come from the translator installed at that
// moment. The caller owns it, and being declared after the field it is destroyed first.
QStringList TextosDelMenu()
{
    QLineEdit campo;
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList textos;
    // Qt may put the shortcut after a tab in an action's text; section keeps what precedes it, so
    // "&Undo\tCtrl+Z" gives "&Undo".
    for (const QAction* accion : menu->actions()) {
        if (!accion->isSeparator())
            textos << accion->text().section(u'\t', 0, 0);
    }
    return textos;
}

TEST(TraduccionesDeQt, ElMenuDeUnCampoEnLaLenguaDelUsuarioOEnEspanol)
{
    const QStringList espanol = {"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar",
                                 "Seleccionar todo"};
    const QStringList aleman = {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                "Einf&ügen", "Löschen", "Alles auswählen"};
    const QStringList ingles = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
    struct Caso {
        const char* region;
        QStringList textos;
    };
    // Galician and the C locale are the cases that fall back to Spanish, while English must keep
    // its own texts.
    const Caso casos[] = {
        {"es_ES", espanol}, {"es_MX", espanol}, {"de_DE", aleman},
        {"en_US", ingles},  {"gl_ES", espanol}, {"C", espanol},
    };
    for (const Caso& caso : casos) {
        QTranslator* traductor = CargarTraduccionesDeQt(*qApp, QLocale(QString::fromLatin1(caso.region)));
        ASSERT_NE(traductor, nullptr) << "Qt's translations are not installed (qt6-translations-l10n)";
        EXPECT_EQ(TextosDelMenu(), caso.textos) << caso.region;
        // Taken out before the next case, so that one region's texts cannot answer for another's.
        QCoreApplication::removeTranslator(traductor);
        delete traductor;
    }
}

} // namespace
