// The windows as assistive technologies see them, where Qt's own view falls
// short for a screen reader:
// - the main window is a window named by its title, not an unnamed pane;
// - decoration is left out of the windows' children, so that flat review
//   meets only what carries meaning: shapes (the title strip, the formula's
//   frame), the divider (a bare frame) and pictures with neither a name nor
//   a hint (the Enter arrows);
// - a picture is named by its hint unless it has a name of its own, and a
//   picture whose click is bound offers that click as its press action;
// - the information window is exposed as Qt exposes its own information
//   boxes, as an alert, which screen readers read whole when it opens.
#pragma once

// Registers these views of the windows' classes. Once per process is enough;
// it must come before a window of those classes is built, since Qt keeps the
// first view it makes of a control.
void PrepararArbolAccesible();
