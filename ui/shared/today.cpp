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

}  // namespace orvane::ui
