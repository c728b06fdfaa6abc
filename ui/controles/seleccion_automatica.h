// Automatic selection in the entry fields. A field selects its whole text
// when it receives the focus from the keyboard (Qt does so itself on Tab,
// Backtab and shortcuts) or from the program (EnfocarYSeleccionar), so that
// typing replaces it; a mouse click places the caret. The selection is hidden
// while the field lacks the focus: Qt drops it when the focus moves to
// another control, and OcultarSeleccionSinFoco hides it while the window is
// inactive, when Qt keeps it for the field's return.
#pragma once

class QLineEdit;

void OcultarSeleccionSinFoco(QLineEdit* campo);
void EnfocarYSeleccionar(QLineEdit* campo);
