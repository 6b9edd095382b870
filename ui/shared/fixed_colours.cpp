/*
 * Writes fixed colours into widgets' palettes, pairing pale backgrounds with black text; the last
 * function acts only in a dark scheme and reuses the first.
 */
#include "shared/fixed_colours.h"

#include <QColor>
#include <QWidget>

namespace orvane::ui {

namespace {

// The window text and button face colours of the light scheme the windows were laid out in.
const QColor WindowText(0, 0, 0);
const QColor LightFace(240, 240, 240);

}  // namespace

void FixBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    palette.setColor(role == QPalette::Base ? QPalette::Text : QPalette::WindowText, WindowText);
    widget->setPalette(palette);
}

void FixTextOnFixedBackgrounds(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        QPalette palette = widget->palette();
        // Asks whether a role was set explicitly, not what colour it has, so a text colour already
        // chosen stays.
        if (palette.isBrushSet(QPalette::Active, QPalette::Base) &&
            !palette.isBrushSet(QPalette::Active, QPalette::Text)) {
            palette.setColor(QPalette::Text, WindowText);
            widget->setPalette(palette);
        }
    }
}

void KeepLightFace(QWidget* area) {
    const QPalette& palette = area->palette();
    // Black text on a 240 grey window compares 240 < 0, which is false: a light scheme.
    const bool darkScheme = palette.color(QPalette::Window).lightness() <
                            palette.color(QPalette::WindowText).lightness();
    if (darkScheme) {
        // A child widget does not paint its Window colour by default, so the light face would not
        // show.
        area->setAutoFillBackground(true);
        FixBackground(area, QPalette::Window, LightFace);
    }
}

}  // namespace orvane::ui
