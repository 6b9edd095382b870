#include "shared/today.h"

namespace orvane::ui {

#if defined(Q_OS_WIN)

Today SystemToday() {
    // The user's regional settings, whose short date format Qt reads from the system.
    return {QDate::currentDate(), QLocale::system()};
}

#else

Today SystemToday() {
    // Not QLocale::system(): on Linux its language comes from other settings than its date
    // formats, so under LANG=C LC_TIME=de_DE.UTF-8 it reads as C, without German dates.
    const QString name =
        DateLocaleName(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_TIME"),
                       qEnvironmentVariable("LANG"));
    return {QDate::currentDate(), LocaleNamed(name)};
}

QString DateLocaleName(const QString& lcAll, const QString& lcTime, const QString& lang) {
    for (const QString* name : {&lcAll, &lcTime, &lang}) {
        if (!name->isEmpty()) {
            return *name;
        }
    }
    return QStringLiteral("C");
}

QLocale LocaleNamed(const QString& name) {
    // language[_territory][.codeset][@modifier]
    const QString languageAndTerritory = name.section(u'@', 0, 0).section(u'.', 0, 0);
    if (languageAndTerritory == u"C" || languageAndTerritory == u"POSIX") {
        return QLocale::c();
    }
    return QLocale(languageAndTerritory);
}

#endif

QString BirthdateDigits(QDate date) {
    return QString::number(date.month()) + QString::number(date.day()) +
           QString::number(date.year());
}

QString ShortDate(QDate date, const QLocale& locale) {
    const QString format =
        locale.language() == QLocale::C ? QString() : locale.dateFormat(QLocale::ShortFormat);
    if (format.isEmpty()) {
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
