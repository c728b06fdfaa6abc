// A window of fixed size on Wayland, and the title bar Qt draws itself
// where the compositor draws none (GNOME, Weston). Nothing of this acts on
// other platforms.
//
// Maximising. Qt declares the fixed size to the compositor (the same
// minimum and maximum size), which GNOME and KDE honour: they offer no
// maximise of their own. But Qt's own title bar offers a maximise button
// whatever the window's flags, and a compositor may obey the request it
// sends (Weston does). The protocol then wants the window at exactly the
// maximised size; Qt holds it to its fixed size, and the compositor ends
// the connection with a protocol error, and with it the program: in every
// version from 6.4 to 6.8, the last checked. So
// while a request to maximise (or to fill the screen) stands, the window
// may take the compositor's size, and as soon as it has shown itself at it,
// it asks to be normal again, at its own size.
//
// The title. Qt's title bar centres the title over the whole frame and cuts
// it at its three buttons (18 pixels each, 5 apart, 8 from the right edge),
// in the application's font at 14 pixels: on the 182-pixel information
// window no more than "informac" would show. Under that title bar the
// window is made as wide as its title needs; its controls keep their
// places.
#pragma once

class QWidget;

void AdaptarAlMarcoDeWayland(QWidget* ventana);
