/*
 * Works out where a window first appears beside its owner and puts it there. The geometry is
 * computed on plain rectangles, apart from any widget; the widget functions gather the owner's
 * rectangles and the screen's room, then apply the result before the window is shown. A flag kept
 * by the caller limits the placing to the first showing.
 */
#include "shared/placement.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvane::ui {

Placement PlaceBeside(QSize size, QSize least, const QRect& room,
                      const std::optional<WindowFrame>& owner) {
    QMargins frameMargins;
    if (owner) {
        const QRect &inner = owner->inner, &outer = owner->outer;
        frameMargins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QSize frameSize(frameMargins.left() + frameMargins.right(),
                          frameMargins.top() + frameMargins.bottom());
    // The minimum is applied last, so it wins: in a room 1000 wide with 10 of frame, 1200 becomes
    // 890, but 950 if that is the least.
    const QSize bounded = size.boundedTo(room.size() * 0.9 - frameSize).expandedTo(least);
    QRect frame(QPoint(0, 0), bounded + frameSize);
    if (owner) {
        const QRect& ownerFrame = owner->outer;
        frame.moveLeft(ownerFrame.right() + 1);
        frame.moveTop(ownerFrame.top());
        // In a room from 0 to 1919, an owner spanning 1000 to 1799 would put a 400-wide frame at
        // 1800 to 2199, so it goes to 600 to 999 instead.
        if (frame.right() > room.right() && ownerFrame.left() - frame.width() >= room.left()) {
            frame.moveRight(ownerFrame.left() - 1);
        }
    } else {
        frame.moveCenter(room.center());
    }
    // The outer max keeps the left edge in sight when the frame is wider than the room.
    frame.moveLeft(
        std::max(room.left(), std::min(frame.left(), room.left() + room.width() - frame.width())));
    frame.moveTop(
        std::max(room.top(), std::min(frame.top(), room.top() + room.height() - frame.height())));
    return {bounded, frame.topLeft()};
}

void PlaceBesideOwner(QWidget* window) {
    const QWidget* owner = window->parentWidget();
    std::optional<WindowFrame> ownerFrame;
    if (owner != nullptr) {
        ownerFrame = WindowFrame{owner->geometry(), owner->frameGeometry()};
    }
    const QRect room = (owner != nullptr ? owner->screen() : window->screen())->availableGeometry();
    const Placement placement =
        PlaceBeside(window->size(), window->minimumSize(), room, ownerFrame);
    window->resize(placement.size);
    window->move(placement.position);
}

void PresentBesideOwner(QWidget* window, bool& placed) {
    if (!placed) {
        placed = true;
        PlaceBesideOwner(window);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace orvane::ui
