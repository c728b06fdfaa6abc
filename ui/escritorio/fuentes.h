// The typefaces of the forms, and their sizes as pixel heights.
//
// The forms name MS Sans Serif and Comic Sans MS at 8 and 12 points, sizes
// meant at 96 dpi. Substitutes: Comic Sans MS is drawn with Comic Neue, the
// name the build puts in the compiled forms in its place (ui/CMakeLists.txt);
// the rest are chosen here. Regular MS Sans Serif text is drawn with Wine's
// bitmap copy of it only where that copy is drawn at its own size, on a
// screen of scale 1, where it has the old metrics (13-pixel lines at 8
// points); on a screen of any other scale with Wine's Tahoma, a scalable face
// of nearly the same widths: Qt 6.4 does not enlarge a bitmap face's glyphs,
// only the gaps between them, and Qt 6.8 enlarges them into blocks. Wine's
// copy has no bold or italic, nor has Wine's Tahoma a bold that looks bold,
// so bold or italic MS Sans Serif text is drawn with DejaVu Sans, and so is
// all of it where Wine's faces are missing.
//
// Windows has the faces themselves: the forms name Comic Sans MS there, and
// bold or italic MS Sans Serif text is drawn with Tahoma, whose bold is the
// system's; regular text too where Qt cannot draw the system's MS Sans Serif
// at the forms' height (Qt 6.4's GDI font database gives its 10-point face).
// Where Comic Sans MS is missing (Wine has none), Comic Neue draws it, from
// the folder fuentes/ beside the program or installed. As their widths are
// not those the forms store, every label is fitted to its text there, from
// the start.
#pragma once

class QWidget;

// Registers the substitutes; once per process, before the first form is built.
void PrepararFuentes();

// Turns the point sizes the form set into the pixel heights they had at
// 96 dpi (8 pt -> 11 px, 12 pt -> 16 px), so that text fits the stored
// layout whatever the screen's resolution, and picks the MS Sans Serif
// substitute for the window's scale, again whenever that scale changes
// (seguimiento_de_escala.h). Controls that set no font of their own follow
// the window. A window first shown at scale 1 keeps the label widths the
// form stores; at any other scale, and after any change of scale, every
// label in a face that follows the scale is fitted to its text (back at
// scale 1 too, as the labels were fitted to another face meanwhile).
void AjustarFuentes(QWidget* ventana);
