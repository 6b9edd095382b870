// Orvane: the fixed dialog-style frame of the program's windows.
#pragma once

class QWidget;

namespace orvane::ui {

// Gives a window the frame of a fixed dialog: a title bar with the system menu and the close
// button, no minimise or maximise button and no resizing. The window keeps the size its form
// gives it and goes to the place that the form's "position" property names.
void UseFixedFrame(QWidget* window);

}  // namespace orvane::ui
