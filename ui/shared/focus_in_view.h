// Orvane: a scrolled area that follows the keyboard focus.
#pragma once

class QScrollArea;

namespace orvane::ui {

// Scrolls `area` to whatever takes the keyboard focus inside it (by a mnemonic, Tab, Shift+Tab
// or a click), so that the user sees the field they type into; widgets put into the area later
// are followed as well.
void KeepFocusInView(QScrollArea& area);

}  // namespace orvane::ui
