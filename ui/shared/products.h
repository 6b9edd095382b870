// Orvane: the sentence about the other products, which the main window's information panel and
// the About window both show.
#pragma once

#include <QString>

namespace orvane::ui {

// The sentence about the other products, at the top of the information panel and in the About
// window, which has no links: so it speaks of none.
inline const QString ProductsBlurb = QStringLiteral(
    "Also from the Orvane developers: small, friendly tools for names, numbers and calendars, "
    "each one free to use and to share.");

}  // namespace orvane::ui
