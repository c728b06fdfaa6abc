// The application's title: the caption of every error box. It is made from
// the executable's file name, so a renamed copy of the program gets its own.
#pragma once

#include <QLocale>
#include <QString>

// The title for the executable at rutaEjecutable: the name after the last
// "/", cut at its first ".", every character after the first lowered by the
// rules of region (the first keeps its case), at most 255 characters.
//   "/usr/bin/ProyectoBrenmora" -> "Proyectobrenmora"
//   "/opt/MIPROG" -> "Miprog"     "/opt/a.b.c" -> "a"     "/opt/.oculto" -> ""
//   "/opt/KILIM" -> "Kılım" in Turkish, "Kilim" elsewhere
QString TituloDelEjecutable(const QString& rutaEjecutable, const QLocale& region);

// The running program's title: the rule above on its own executable, in the
// user's region. It is made once: start-up makes it as soon as the
// application object exists (FijarTituloDeAplicacion), so that a later
// change of region or of the file leaves it alone; a program that never
// calls that gets it the first time it is read.
void FijarTituloDeAplicacion();
QString TituloDeAplicacion();
