// A window of fixed size on Wayland, and the title bar Qt draws itself
// where the compositor draws none (GNOME, Weston). Nothing of this acts on
// other platforms.
//
// Maximising. Qt declares the fixed size to the compositor (the same
// minimum and maximum size), which GNOME and KDE honour: they offer no
// maximise of their own. But Qt's own title bar offers a maximise button
// whatever the window's flags, and a compositor may maximise the window of
// its own accord (Weston's Super+Shift+M, and Super+Shift+F for the full
// screen). The protocol then wants the window drawn at exactly the
// maximised size, or the compositor ends the connection, and with it the
// program. Qt up to 6.6 holds the window to its fixed size there, so the
// window is mapped anew in the normal state before it draws anything; from
// 6.7 on Qt takes the size, and the window shows itself at it once and asks
// to be normal again. A full screen it draws at its fixed size, then asks
// the same.
//
// Resizing. From Qt 6.7 on Qt's platform takes any size the compositor
// configures, and Weston gives a frame dragged by its corner more than the
// declared maximum: the window goes back to its fixed size.
//
// The title. Qt's title bars centre the title and cut it at their buttons:
// on the 182-pixel information window no more than "informac" would show
// under Qt's own ("bradient"). Qt 6.8 draws a GNOME-like one on a GNOME
// desktop ("adwaita"), with GNOME's buttons and title font: there a window
// made wide enough for the first still showed only "infor" beside three
// buttons. The window is made as wide as its title needs under the title
// bar it has; its controls keep their places.
#pragma once

class QWidget;

void AdaptarAlMarcoDeWayland(QWidget* ventana);
