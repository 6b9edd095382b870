// Orvane: the date fields of the windows: the date a field's text reads as, the field's width,
// the note that quotes a text that is no date, and the calendar that pops up under a field.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "orvane/date.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace orvane::ui {

class CalendarPopup;

QDate ToQDate(const Date& date);
// "1984-12-14".
QString ToDateText(const QDate& date);

// The date a date field holds, when its text (spaces around it aside) is one.
std::optional<Date> DateIn(const QLineEdit* field);

// Room for a whole date in a date field, in any font and at any scale.
int DateFieldWidth(const QLineEdit* field);

// Why a date field's text is no date, quoting no more of it than a line holds.
QString NotADateText(const QString& text);

// The calendar that pops up under a date field, named `name` for screen readers and `object`
// (with "Popup") for tests; a day picked goes into the field, which takes the focus back.
CalendarPopup* DateCalendar(QWidget* owner, QLineEdit* field, const QString& name,
                            const QString& object);

// A date field's calendar and the buttons beside the field.
struct DateFieldControls {
    QLineEdit* field;
    QAbstractButton* calendarButton;
    // Clear or Today: it puts `resetText` in the field (empty, or today's date) and gives the
    // field the focus. None: the field has no such button.
    QAbstractButton* resetButton = nullptr;
    QString resetText = {};
    // The calendar's names, as DateCalendar takes them.
    QString calendarName = {};
    QString calendarObject = {};
};

// Makes the field's calendar, which its button opens on the field's date, or on `today` when
// the field holds none, and wires the reset button.
void BindDateField(QWidget* owner, const DateFieldControls& controls, const QDate& today);

}  // namespace orvane::ui
