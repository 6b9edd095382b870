// Orvane: where a window that belongs to another shows first.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace orvane::ui {

// A shown window's place: its own rectangle, and with the window manager's frame around it.
struct WindowFrame {
    QRect inner;
    QRect outer;
};

// A window's first size and position (the position of its frame's top left corner, as
// QWidget::move takes it).
struct Placement {
    QSize size;
    QPoint position;
};

// Where a window of `size` (without the frame, which is not there before the first showing and
// is taken to be as wide as the owner's) first shows in `room`, the screen's available area: at
// most nine tenths of the room, but no smaller than `least`; beside `owner`, whose name field stays
// in sight while the window follows it, to the right where the screen has room, else to the left
// where it has, else as far right as it goes; centred without an owner. Always on the screen, its
// top left corner first where it does not fit.
Placement PlaceBeside(QSize size, QSize least, const QRect& room,
                      const std::optional<WindowFrame>& owner);

// Gives `window` its first size and place on its owner's screen (its parent widget's), beside
// the owner (PlaceBeside).
void PlaceBesideOwner(QWidget* window);

// Shows a window that belongs to another, or brings it to the front when it shows already, not
// minimised and active; the first time (while `placed` is false, which it then sets) in its
// first place beside its owner (PlaceBesideOwner).
void PresentBesideOwner(QWidget* window, bool& placed);

}  // namespace orvane::ui
