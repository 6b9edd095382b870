/*
 * Fixes a window's frame, size and place; call it before show(), since setWindowFlags() hides a
 * visible window.
 */
#include "shared/fixed_frame.h"

#include <QPoint>
#include <QVariant>
#include <QWidget>

namespace orvane::ui {

void UseFixedFrame(QWidget* window, Qt::WindowType type) {
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(window->size());
    // Without the property, toPoint() gives (0, 0).
    window->move(window->property("position").toPoint());
}

}  // namespace orvane::ui
