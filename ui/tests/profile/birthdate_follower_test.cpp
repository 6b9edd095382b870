// The profile's date field following the birthdate page, step by step: each step is the
// birthdate page's digits as the user changed them, with the one date they read as ("-" when
// none or several), or "field TEXT" for a date typed into the date field itself.
#include <QTest>

#include "gui_test.h"

#include "orvane/date.h"
#include "profile/birthdate_follower.h"

class BirthdateFollowerTest : public QObject {
    Q_OBJECT

private slots:
    void follow_data() {
        QTest::addColumn<QString>("start");  // the date field's text at first
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("fields");  // the date field after each step
        QTest::newRow("one date") << "" << QStringList{"12141984 1984-12-14"}
                                  << QStringList{"1984-12-14"};
        QTest::newRow("no date leaves the field")
            << "2000-01-01" << QStringList{"2302024 -"} << QStringList{"2000-01-01"};
        // 121 reads as 2 January 1 alone, 1214 three ways, 12141984 as one date again.
        QTest::newRow("typed on through a passing reading")
            << "" << QStringList{"121 0001-01-02", "1214 -", "12141984 1984-12-14"}
            << QStringList{"0001-01-02", "", "1984-12-14"};
        QTest::newRow("typed on past a whole date: the date before comes back")
            << "2000-01-01" << QStringList{"152025 2025-01-05", "1520251 -"}
            << QStringList{"2025-01-05", "2000-01-01"};
        // 30 September of the year 1, 19, 199 and 1999; 93019999 is no date (a year of five
        // digits, or one that starts with 0).
        QTest::newRow("typed on through several readings and past: the date before the first")
            << "2000-01-01"
            << QStringList{"9301 0001-09-30", "93019 0019-09-30", "930199 0199-09-30",
                           "9301999 1999-09-30", "93019999 -"}
            << QStringList{"0001-09-30", "0019-09-30", "0199-09-30", "1999-09-30", "2000-01-01"};
        QTest::newRow("a digit taken away keeps the date")
            << "" << QStringList{"12141984 1984-12-14", "1214198 -"}
            << QStringList{"1984-12-14", "1984-12-14"};
        QTest::newRow("other digits, not typed on, keep the date")
            << "" << QStringList{"12141984 1984-12-14", "2302024 -"}
            << QStringList{"1984-12-14", "1984-12-14"};
        QTest::newRow("the field changed by hand is kept")
            << "" << QStringList{"112 0002-01-01", "field 1999-09-09", "1121 -"}
            << QStringList{"0002-01-01", "1999-09-09", "1999-09-09"};
        QTest::newRow("after a return, typing on brings back nothing more")
            << "2000-01-01" << QStringList{"112 0002-01-01", "1121 -", "11219 -"}
            << QStringList{"0002-01-01", "2000-01-01", "2000-01-01"};
    }
    void follow() {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, fields);
        QCOMPARE(steps.size(), fields.size());
        orvane::ui::BirthdateFollower follower;
        QString field = start;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QStringList parts = steps[i].split(u' ');
            if (parts[0] == u"field") {
                field = parts[1];
            } else {
                std::optional<orvane::Date> date;
                if (parts[1] != u"-") {
                    date = orvane::ParseDate(parts[1].toStdString());
                    QVERIFY(date.has_value());
                }
                if (const auto text = follower.Follow(parts[0], date, field)) {
                    field = *text;
                }
            }
            QVERIFY2(field == fields[i], qPrintable(steps[i] + QStringLiteral(": ") + field));
        }
    }
};

// Started as every window test is: under Wine the runner hands each the window platform.
ORVANE_GUI_TEST_MAIN(BirthdateFollowerTest)
#include "birthdate_follower_test.moc"
