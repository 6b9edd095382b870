// Orvane: text that stays readable on the colours the windows fix, in any desktop colour scheme.
#pragma once

#include <QPalette>

class QColor;
class QWidget;

namespace orvane::ui {

// Gives `widget` the colour `colour` in `role` (Base for a field, Window for an area that fills
// its background), with the window text colour, black, for its text. A colour scheme's own text
// colour goes with that scheme's backgrounds only: a dark scheme's light text would vanish on
// the windows' pale colours.
void FixBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The window text colour for every widget in `root` whose form fixes its Base colour and not
// its text colour.
void FixTextOnFixedBackgrounds(QWidget* root);

// In a dark colour scheme, gives `area` the light face of a light scheme with the window text
// colour: for areas whose texts have colours of their own (blue links, the About window's blue
// and red), which are readable on a light face only. In a light scheme `area` keeps the
// scheme's colours.
void KeepLightFace(QWidget* area);

}  // namespace orvane::ui
