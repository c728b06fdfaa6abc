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
