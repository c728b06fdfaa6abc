// The windows as assistive technologies see them, where Qt's own view falls
// short for a screen reader:
// - a window has the role its class registers (the main window a window
//   named by its title, the information window an alert);
// - decoration is left out of the windows' children, so that flat review
//   meets only what carries meaning: shapes (the title strip, the formula's
//   frame), the divider (a bare frame) and pictures with neither a name nor
//   a hint (the Enter arrows);
// - a picture is named by its hint unless it has a name of its own, and a
//   picture whose click is bound offers that click as its press action.
#pragma once

#include <QAccessible>

class QMetaObject;

// Registers the view of a window class, exposed with the given role, and
// that of the pictures. Each window registers its own class; this file knows
// none. It must come before a window of that class is built, since Qt keeps
// the first view it makes of a control; registering again changes nothing.
void RegistrarVentanaAccesible(const QMetaObject& clase, QAccessible::Role papel);
