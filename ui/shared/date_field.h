// Orvane: the date fields of the windows: the date a field's text reads as, the field's width,
// the note that quotes a text that is no date, and the calendar that pops up under a field.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "orvane/date.h"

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

}  // namespace orvane::ui
