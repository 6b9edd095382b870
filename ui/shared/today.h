// Orvane: today's date, and the locale that governs dates.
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

}  // namespace orvane::ui
