// What ties the running program to its desktop entry, and Brenmora's own:
// one id names the menu entry, the icons and the metainfo
// (data/es.sorvani.brenmora.*); the name is the entry's StartupWMClass.
#pragma once

#include <QString>

#include "icono_del_programa.h"

struct Identidad
{
    QString nombre;              // the application name, WM_CLASS's class
    QString archivoDeEscritorio; // the .desktop file's name without ".desktop"
    QString icono;               // every window's icon, a resource path
};

inline const Identidad kBrenmora{QStringLiteral("Brenmora"), QStringLiteral("es.sorvani.brenmora"),
                                 QString::fromLatin1(kIconoDelPrograma)};
