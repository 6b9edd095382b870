// Orvane: today's date as the birthdate page's example.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace orvane::ui {

// Month, day and year as plain numbers without leading zeros, in that order whatever the
// locale's order: 14 December 1984 gives "12141984", 5 January 2025 "152025".
QString BirthdateDigits(QDate date);

// The date in the locale's short format; the "C" locale, which sets none, gives month/day/
// two-digit year without leading zeros on month and day ("1/5/25").
QString ShortDate(QDate date, const QLocale& locale);

// "For example: " + the short date + " = " + the digits.
QString ExampleLine(QDate date, const QLocale& locale);

}  // namespace orvane::ui
