// Following a window's device pixel ratio. It changes when the window moves
// to a screen of another scale, and also on the same screen: an output's
// scale set anew under Wayland, the X resources' Xft.dpi changed through
// XSETTINGS. Qt 6.4 sends no event of its own for the second kind, but the
// window is exposed or asked to update to be drawn at the new ratio, and
// that is where the ratio is read, before anything is drawn. Qt 6.6 and
// later announce every new ratio (QEvent::DevicePixelRatioChange) and at
// once ask the window to update, so the same reading serves there.
#pragma once

#include <functional>

class QWidget;

// Calls alCambiar each time the ratio of the top-level window ventana is
// found to differ from the last one seen, which is first the one it has
// now; before its window is drawn at the new ratio. Under Qt before 6.6, a
// Wayland window that its platform leaves at the old ratio is made anew.
// Lives as long as the window.
void SeguirLaEscala(QWidget* ventana, std::function<void()> alCambiar);
