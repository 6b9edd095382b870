// Orvane: the window fonts.
#pragma once

class QWidget;

namespace orvane::ui {

// Makes the window fonts "MS Sans Serif" and "Fixedsys" available; runs once, after the
// application object exists. At a device pixel ratio of 1 they are free bitmap faces of those
// names (Debian's fonts-wine), faithful to the 96-dpi layout; fontconfig hides bitmap fonts,
// so they are loaded here. When the screen is scaled, bitmap strikes would blur, so scalable
// faces stand in for them.
void InstallWindowFonts();

// Turns the point sizes that a form stores into the pixel heights the layout was measured in
// at 96 dpi (8 point is 11 pixels, 10 point 13, 14 point 19), for `root` and every widget in it
// that has a font of its own; text that the bitmap faces cannot show (bold, other sizes) gets a
// scalable face.
void UsePixelHeights(QWidget* root);

}  // namespace orvane::ui
