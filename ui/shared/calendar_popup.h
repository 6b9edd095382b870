// Orvane: a calendar that pops up under a field, for picking a date with the mouse or the keys.
#pragma once

#include <QDate>
#include <QFrame>
#include <functional>

class QCalendarWidget;

namespace orvane::ui {

// Hidden until opened. A click on a day, or Enter, picks its date and closes the popup; Esc or a
// click elsewhere closes it with nothing picked. The arrows move the day; typed digits do
// nothing here.
class CalendarPopup : public QFrame {
public:
    using Picked = std::function<void(const QDate& date)>;
    // `name` is what a screen reader calls the calendar.
    CalendarPopup(QWidget* owner, const QString& name, Picked picked);

    QCalendarWidget* Calendar() const { return calendar_; }

    // Opens under `field` (over it where the screen has no room below), showing `date`, with
    // the keyboard's focus.
    void Open(QWidget* field, const QDate& date);

private:
    void Pick(const QDate& date);

    QCalendarWidget* calendar_;
    Picked picked_;
};

}  // namespace orvane::ui
