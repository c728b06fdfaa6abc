// The typefaces of the forms, and their sizes as pixel heights.
//
// The forms name MS Sans Serif and Comic Sans MS at 8 and 12 points, sizes
// meant at 96 dpi. Substitutes, in this one place: Comic Sans MS is drawn
// with Comic Neue; MS Sans Serif with Wine's bitmap copy of it, which has the
// old metrics (13-pixel lines at 8 points) but no bold or italic, so bold or
// italic MS Sans Serif text is drawn with DejaVu Sans, and all of it is when
// Wine's copy is missing.
#pragma once

class QWidget;

// Registers the substitutes; once per process, before the first form is built.
void PrepararFuentes();

// Turns the point sizes the form set into the pixel heights they had at
// 96 dpi (8 pt -> 11 px, 12 pt -> 16 px), so that text fits the stored
// layout whatever the screen's resolution, and applies the bold and italic
// substitute. Controls that set no font of their own follow the window.
void AjustarFuentes(QWidget* ventana);
