#include "shared/calendar_popup.h"

#include <QCalendarWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace orvane::ui {

CalendarPopup::CalendarPopup(QWidget* owner, const QString& name, Picked picked)
    : QFrame(owner, Qt::Popup), calendar_(new QCalendarWidget(this)), picked_(std::move(picked)) {
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar_);
    calendar_->setAccessibleName(name);
    // No date typed into the calendar itself (the field beside it takes typed dates): Qt's
    // entry, begun by a printable key, is ended only by a timer 1.5 s later, and its validator
    // leaks when the window goes first.
    calendar_->setDateEditEnabled(false);
    connect(calendar_, &QCalendarWidget::activated, this, &CalendarPopup::Pick);
    connect(calendar_, &QCalendarWidget::clicked, this, &CalendarPopup::Pick);
}

void CalendarPopup::Open(QWidget* field, const QDate& date) {
    calendar_->setSelectedDate(date);
    adjustSize();
    const QRect room = field->screen()->availableGeometry();
    QPoint at = field->mapToGlobal(QPoint(0, field->height()));
    at.setX(std::max(room.left(), std::min(at.x(), room.left() + room.width() - width())));
    if (at.y() + height() > room.top() + room.height()) {
        at.setY(field->mapToGlobal(QPoint(0, 0)).y() - height());
    }
    move(at);
    show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void CalendarPopup::Pick(const QDate& date) {
    hide();
    if (date.isValid()) {
        picked_(date);
    }
}

}  // namespace orvane::ui
