// Orvane: a button's key that clicks it at once.
#pragma once

class QAction;
class QPushButton;

namespace orvane::ui {

// Moves the key that `button` was given (its shortcut) to an action of its window that clicks
// it at once: a button's own key clicks it only after showing it pressed for a tenth of a
// second. The action's name is the button's with "Key" after it.
QAction* ClickAtOnceOnKey(QPushButton* button);

}  // namespace orvane::ui
