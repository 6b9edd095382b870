// Orvane: the fixed dialog-style frame of the program's windows.
#pragma once

#include <Qt>

class QWidget;

namespace orvane::ui {

// Gives a window the frame of a fixed dialog: a title bar with the system menu and the close
// button, no minimise or maximise button and no resizing. The window keeps the size its form
// gives it and goes to the place that the form's "position" property names. `type` is Qt::Window
// for an application window, Qt::Dialog for one that belongs to its parent window (Qt then tells
// the window manager so: WM_TRANSIENT_FOR on X11).
void UseFixedFrame(QWidget* window, Qt::WindowType type = Qt::Window);

}  // namespace orvane::ui
