/*
 * Builds the example line by joining a date's locale form to its bare digits.
 */
#include "main/birthdate_example.h"

namespace orvane::ui {

QString BirthdateDigits(QDate date) {
    // Without separators, different dates can share digits: 11 January and 1 November 2025 both
    // give "1112025".
    return QString::number(date.month()) + QString::number(date.day()) +
           QString::number(date.year());
}

QString ShortDate(QDate date, const QLocale& locale) {
    const QString format =
        locale.language() == QLocale::C ? QString() : locale.dateFormat(QLocale::ShortFormat);
    if (format.isEmpty()) {
        // The year is zero-padded to two digits: 2005 gives "05".
        return QStringLiteral("%1/%2/%3")
            .arg(date.month())
            .arg(date.day())
            .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    }
    return locale.toString(date, format);
}

QString ExampleLine(QDate date, const QLocale& locale) {
    return QStringLiteral("For example: ") + ShortDate(date, locale) + QStringLiteral(" = ") +
           BirthdateDigits(date);
}

}  // namespace orvane::ui
