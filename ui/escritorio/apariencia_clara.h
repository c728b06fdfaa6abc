// The light look the windows were designed in, given to both windows
// whatever the desktop has (a dark palette, a high-contrast one, a style of
// its own): Qt's Fusion style with its light palette. The design's fixed
// colours, the red titles and results, the teal values, the purple
// percentage, the pale blue title strip, were chosen for a light window and
// keep their contrast only there: on a dark palette the teal values fell to
// 2.9:1 against their fields and the percentage to 1.3:1 against the
// window, and a dark style paints buttons and option circles in its own
// dark colours whatever the palette says. The error box, menus and hints
// keep the desktop's look.
//
// The palette is Fusion's light one, the windows' look on a desktop that
// sets none: clBtnFace, the window and the buttons, 239,239,239; clWindow,
// the fields, white; clWindowText and the fields' text black. It is written
// out, not asked of the style, on every Qt: it is the design's, not a
// remedy for a fault of Qt. Qt 6.4's Fusion gives the same colours, but
// from Qt 6.5 on Fusion gives a dark palette on a desktop that prefers dark.
#pragma once

#include <QPalette>

class QWidget;

QPalette PaletaClara();

// Gives the window and every control in it the Fusion style, its group-box
// frame drawn without a picture, and the light palette; the colours its
// controls set themselves stay theirs.
void PonerAparienciaClara(QWidget* ventana);
