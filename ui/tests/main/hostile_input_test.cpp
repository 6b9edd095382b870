// The window under hostile input: huge pastes, control characters, NUL, emoji, right-to-left
// text, a thousand quick system switches. Each time the results are those of the step-by-step
// reference calculation for what the field holds, and the window goes on.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "gui_test.h"
#include "main/main_window.h"
#include "reference_name.h"

namespace {

// JOHN is 1 7 5 5 (18, then 9) and SMITH 3 4 1 4 5 (17, then 8). The single digits 9 and 8 make
// 17, which reduces to 8. The spaces belong to the shown text: one after each group of letter
// digits, one before each sum.
const QStringList JohnSmithChaldean{"1755 34145 ", " 18 17", " 9 8", "17", "8"};
// JOHN is 1 6 8 5 (20, then 2) and SMITH 1 4 9 2 8 (24, then 6). The single digits 2 and 6 make 8,
// which needs no further reduction, so the last two texts agree.
const QStringList JohnSmithPythagorean{"1685 14928 ", " 20 24", " 2 6", "8", "8"};

// The five results of the reference calculation, "Each Letter Represented by a Digit" first.
QStringList ReferenceResults(const QString& name, std::size_t system) {
    orvane::LetterTable table;
    table.FillLetters();
    table.Apply(system);
    orvane::NameResults r;
    const QByteArray bytes = name.toUtf8();
    orvane::reference::CalculateFirstLevelNumbersForName(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), table, r);
    QStringList results;
    // The table names the members of `r` to read; its order has to match the fields that
    // ShownNameResults goes through, since the lists are compared whole.
    for (const orvane::NameResultField& field : orvane::NameResultFields) {
        const std::string& text = r.*field.text;
        results << QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    return results;
}

}  // namespace

// moc requires QObject to be the first base; WindowFixture adds the window, its error reports and
// the finders.
class HostileInputTest : public QObject, WindowFixture {
    Q_OBJECT
    QStringList Shown() { return ShownNameResults(window.get()); }
    // The text replaces the field's content by way of the clipboard, so it arrives in one piece
    // and not key by key.
    void Paste(QLineEdit* field, const QString& text) {
        field->selectAll();
        QApplication::clipboard()->setText(text);
        field->paste();
    }

private slots:
    void init() {
        // The inner braces fill the first member of Surroundings with a fixed day and locale, so
        // that the machine's own do not matter; OpenWindow adds the error reporter.
        OpenWindow({{QDate(2025, 1, 5), QLocale(QLocale::English, QLocale::UnitedStates)}});
        window->show();
    }
    void cleanup() { window.reset(); }

    void pastedOddCharacters_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");  // what the name field holds afterwards
        QTest::newRow("control characters") << QStringLiteral("jo\u0001hn\u001b sm\u0007ith")
                                            << QStringLiteral("JO\u0001HN\u001b SM\u0007ITH");
        QTest::newRow("nul") << QString::fromUtf16(u"JO\0HN SMITH", 11)
                             << QString::fromUtf16(u"JO\0HN SMITH", 11);
        QTest::newRow("tabs") << QStringLiteral("JOHN\tSMITH\t") << QStringLiteral("JOHN\tSMITH\t");
        QTest::newRow("line ends")
            << QStringLiteral("JOHN\r\nSMITH\n") << QStringLiteral("JOHN\r\nSMITH\n");
        QTest::newRow("emoji") << QStringLiteral("Jo\U0001F600hn \U0001F468\u200D\U0001F469 Smith")
                               << QStringLiteral("JO\U0001F600HN \U0001F468\u200D\U0001F469 SMITH");
        QTest::newRow("right to left")
            << QStringLiteral("\u05D9\u05D5\u05D7\u05E0\u05DF john \u0645\u062D\u0645\u062F")
            << QStringLiteral("\u05D9\u05D5\u05D7\u05E0\u05DF JOHN \u0645\u062D\u0645\u062F");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("john")
                                        << QString(QChar(0xD800)) + QStringLiteral("JOHN");
        QTest::newRow("letter-like") << QStringLiteral("\u0131\u017F\u212A\uFB00 john")
                                     << QStringLiteral("\u0131\u017F\u212A\uFB00 JOHN");
        // The first and third letters have capitals of one character each; the sharp s stays, as
        // its usual capital form is two letters. U+10428 takes two UTF-16 units, so its case can
        // change only when both are read as one character.
        QTest::newRow("lower-case outside ascii")
            << QStringLiteral("\u00e9\u00df\u03c9 \U00010428")
            << QStringLiteral("\u00c9\u00df\u03a9 \U00010400");
    }
    void pastedOddCharacters() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        RecordedErrors errors(reports);
        Paste(Name(), pasted);
        QCOMPARE(Name()->text(), kept);
        // No character outside ASCII counts as a letter.
        QCOMPARE(Shown(), ReferenceResults(kept, orvane::Chaldean));
        QVERIFY(errors.texts.isEmpty());
        Paste(Birthdate(), pasted);
        QCOMPARE(errors.texts.size(), 1);  // a non-digit, named
        QVERIFY(errors.texts.first().endsWith(QLatin1String("' is not a valid integer value.")));
        QCOMPARE(W<QLabel>("Labelprimary")->text(), QString());
    }

    void aMillionCharactersPasted() {
        const QString name = LongName(1'000'000);
        QElapsedTimer clock;
        clock.start();
        Paste(Name(), name);
        // QLineEdit cuts its text at 32,767 characters unless the maximum length is raised.
        QCOMPARE(Name()->text().size(), 1'000'000);
        // 37,037 times the four words (27 characters), then "J": JOHN 1755 (18, 9), JACOB 11372
        // (14, 5), O'NEIL 75513 (21, 3), SMITHERS 34145523 (27, 9), J 1 (1, 1). The single
        // digits add up to 26 x 37,037 + 1 = 962,963, which reduces to 35 and then to 8.
        constexpr int Rounds = 37'037;
        // Each group of letter digits ends with a space and each sum begins with one, so the text
        // of one round can be repeated without separators of its own.
        QCOMPARE(
            Shown(),
            (QStringList{QStringLiteral("1755 11372 75513 34145523 ").repeated(Rounds) +
                             QStringLiteral("1 "),
                         QStringLiteral(" 18 14 21 27").repeated(Rounds) + QStringLiteral(" 1"),
                         QStringLiteral(" 9 5 3 9").repeated(Rounds) + QStringLiteral(" 1"),
                         QStringLiteral("35"), QStringLiteral("8")}));

        Paste(Birthdate(), QString(1'000'000, u'9'));
        QCOMPARE(Birthdate()->text().size(), 1'000'000);
        // 1,000,000 x 9 = 9,000,000, and the digits of that add up to 9.
        QCOMPARE(W<QLabel>("Labelprimary")->text(), QStringLiteral("9000000"));
        QCOMPARE(W<QLabel>("Labelsecondary")->text(), QStringLiteral("9"));
        // Recording starts here and not at the top, so a report from either valid paste above
        // would open the real box and fail the test.
        RecordedErrors errors(reports);
        Paste(Birthdate(), QString(999'999, u'1') + u'x');
        QCOMPARE(errors.texts, QStringList{QStringLiteral("'x' is not a valid integer value.")});
        qInfo("two pastes of 1,000,000 characters and three of their recalculations: %lld ms",
              static_cast<long long>(clock.elapsed()));
    }

    void aThousandSystemSwitches() {
        Name()->setText(QStringLiteral("JOHN SMITH"));
        auto* chaldean = W<QRadioButton>("RGSystemItem0");
        auto* pythagorean = W<QRadioButton>("RGSystemItem1");
        // A fresh window has Chaldean selected, so starting with Pythagorean makes each click a
        // real change. The last round, i = 999, is odd and ends on Chaldean.
        for (int i = 0; i < 1000; ++i) {
            QRadioButton* item = i % 2 == 0 ? pythagorean : chaldean;
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        }
        QVERIFY(chaldean->isChecked());
        QCOMPARE(Shown(), JohnSmithChaldean);
        const QAbstractItemModel* grid = W<QTableView>("StringGrid1")->model();
        // Row 0 holds the headings, so row 6 is the sixth letter.
        QCOMPARE(grid->index(6, 1).data().toString(), QStringLiteral("8"));  // F under Chaldean
        pythagorean->click();
        QCOMPARE(Shown(), JohnSmithPythagorean);
    }
};

ORVANE_GUI_TEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
