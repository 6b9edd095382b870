#include "shared/focus_in_view.h"

#include <QApplication>
#include <QScrollArea>

namespace orvane::ui {

void KeepFocusInView(QScrollArea& area) {
    QObject::connect(qApp, &QApplication::focusChanged, &area, [&area](QWidget*, QWidget* now) {
        const QWidget* contents = area.widget();
        if (now == nullptr || contents == nullptr || !contents->isAncestorOf(now)) {
            return;
        }
        // Where the user types, with some room around it; and the whole of the widget when it
        // fits, so that a table's current cell stays in view as the arrows move it.
        area.ensureWidgetVisible(now);
        const QRect whole(now->mapTo(contents, QPoint(0, 0)), now->size());
        if (whole.width() <= area.viewport()->width() &&
            whole.height() <= area.viewport()->height()) {
            // Its far corner (the point past it, as ensureVisible shows up to the pixel before),
            // then its near one.
            area.ensureVisible(whole.right() + 1, whole.bottom() + 1, 0, 0);
            area.ensureVisible(whole.left(), whole.top(), 0, 0);
        }
    });
}

}  // namespace orvane::ui
