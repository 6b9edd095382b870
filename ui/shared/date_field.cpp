#include "shared/date_field.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLineEdit>

#include "orvane/reading.h"
#include "shared/calendar_popup.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The characters of a text that is no date that its note quotes; the field takes a few more.
constexpr qsizetype DateQuotedLimit = 40;

}  // namespace

QDate ToQDate(const Date& date) {
    return QDate(date.year, date.month, date.day);
}

QString ToDateText(const QDate& date) {
    return FromEngine(DateText(Date{date.year(), date.month(), date.day()}));
}

std::optional<Date> DateIn(const QLineEdit* field) {
    return ParseDate(ForEngine(field->text().trimmed()));
}

int DateFieldWidth(const QLineEdit* field) {
    return field->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) +
           field->fontMetrics().averageCharWidth() * 3;
}

QString NotADateText(const QString& text) {
    const QString quoted =
        text.size() <= DateQuotedLimit ? text : text.left(DateQuotedLimit) + u'\u2026';
    return FromEngine(DateErrorMessage(ForEngine(quoted)));
}

CalendarPopup* DateCalendar(QWidget* owner, QLineEdit* field, const QString& name,
                            const QString& object) {
    auto* popup = new CalendarPopup(owner, name, [field](const QDate& date) {
        field->setText(ToDateText(date));
        field->setFocus(Qt::PopupFocusReason);
    });
    popup->setObjectName(object + QStringLiteral("Popup"));
    popup->Calendar()->setObjectName(object);
    // The whole range of the date field; QDateEdit would stop at the year 100.
    popup->Calendar()->setDateRange(ToQDate(FirstDate), ToQDate(LastDate));
    return popup;
}

void BindDateField(QWidget* owner, const DateFieldControls& controls, const QDate& today) {
    QLineEdit* field = controls.field;
    CalendarPopup* popup =
        DateCalendar(owner, field, controls.calendarName, controls.calendarObject);
    QObject::connect(controls.calendarButton, &QAbstractButton::clicked, popup,
                     [field, popup, today] {
                         const std::optional<Date> date = DateIn(field);
                         popup->Open(field, date ? ToQDate(*date) : today);
                     });
    if (controls.resetButton != nullptr) {
        QObject::connect(controls.resetButton, &QAbstractButton::clicked, field,
                         [field, text = controls.resetText] {
                             field->setText(text);
                             field->setFocus(Qt::OtherFocusReason);
                         });
    }
}

}  // namespace orvane::ui
