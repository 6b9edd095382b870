// Orvane: today's date as the birthdate page's example.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace orvane::ui {

// Where the window takes today's date and the user's date format from; tests pin both.
struct Today {
    QDate date;
    QLocale locale;
};
// Today's local date, and the locale that governs dates: on Windows the user's regional settings,
// elsewhere the environment's locale variables.
Today SystemToday();

#if !defined(Q_OS_WIN)
// The name of the locale that governs dates, chosen as the C library chooses it: the first of
// LC_ALL, LC_TIME and LANG that is not empty; "C" when all are.
QString DateLocaleName(const QString& lcAll, const QString& lcTime, const QString& lang);

// The locale of a name such as "de_DE.UTF-8" or "de_DE@euro", from its language and territory;
// "C" and "POSIX" name the C locale. Qt's own locale data serves, so the system need not have the
// locale installed.
QLocale LocaleNamed(const QString& name);
#endif

// Month, day and year as plain numbers without leading zeros, in that order whatever the
// locale's order: 14 December 1984 gives "12141984", 5 January 2025 "152025".
QString BirthdateDigits(QDate date);

// The date in the locale's short format; the "C" locale, which sets none, gives month/day/
// two-digit year without leading zeros on month and day ("1/5/25").
QString ShortDate(QDate date, const QLocale& locale);

// "For example: " + the short date + " = " + the digits.
QString ExampleLine(QDate date, const QLocale& locale);

}  // namespace orvane::ui
