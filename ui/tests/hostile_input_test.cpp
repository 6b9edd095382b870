// The window under hostile input: huge pastes, control characters, NUL, emoji, right-to-left
// text, a thousand quick system switches, the About window shown and closed again and again.
// Each time the results are the engine's for what the field holds, and the window goes on.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "gui_test.h"
#include "main_window.h"
#include "name_field.h"
#include "orvane/name_reduction.h"

namespace {

// Works out the expected texts apart from the window: a table of its own is filled, switched to
// `system`, and the name's UTF-8 bytes go through the calculation. The order has to be that of
// ShownNameResults, because the tests compare the two lists whole.
QStringList EngineResults(const QString& name, std::size_t system) {
    orvane::LetterTable table;
    table.FillLetters();
    table.Apply(system);
    orvane::NameResults r;
    const QByteArray bytes = name.toUtf8();
    // The size goes along with the pointer because a name may hold a NUL: in the "nul" row a view
    // built from the pointer alone would end after "JO". The view borrows from `bytes`, which must
    // outlive the call.
    orvane::CalculateFirstLevelNumbersForName(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), table, r);
    QStringList results;
    for (const std::string* text :
         {&r.oneToOne, &r.ddEachName, &r.sdEachName, &r.ddAll, &r.finalDigit}) {
        results << QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()));
    }
    return results;
}

}  // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfMain> window;

    template <class T>
    T* W(const char* name) {
        return Find<T>(window.get(), name);
    }
    QLineEdit* Name() { return W<QLineEdit>("EditName"); }
    QLineEdit* Birthdate() { return W<QLineEdit>("Edit1"); }
    QStringList Shown() { return ShownNameResults(window.get()); }
    // Pastes as a user would, through the clipboard and the field's own paste(). Selecting first
    // makes the paste replace what the field held instead of adding to it.
    void Paste(QLineEdit* field, const QString& text) {
        field->selectAll();
        QApplication::clipboard()->setText(text);
        field->paste();
    }

private slots:
    void init() {
        // A fixed date and locale keep the results from depending on the day or on the machine's
        // settings.
        window = std::make_unique<TfMain>(
            nullptr,
            orvane::ui::Today{QDate(2025, 1, 5), QLocale(QLocale::English, QLocale::UnitedStates)});
        window->show();
    }
    void cleanup() { window.reset(); }

    void pastedOddCharacters_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("control characters") << QStringLiteral("jo\u0001hn\u001b sm\u0007ith");
        // The length is given because fromUtf16 would otherwise stop at the NUL: two letters, the
        // NUL, two letters, a space and five letters are 11 units.
        QTest::newRow("nul") << QString::fromUtf16(u"JO\0HN SMITH", 11);
        QTest::newRow("tabs") << QStringLiteral("JOHN\tSMITH\t");
        QTest::newRow("line ends") << QStringLiteral("JOHN\r\nSMITH\n");
        QTest::newRow("emoji") << QStringLiteral("JO\U0001F600HN \U0001F468\u200D\U0001F469 SMITH");
        QTest::newRow("right to left")
            << QStringLiteral("\u05D9\u05D5\u05D7\u05E0\u05DF JOHN \u0645\u062D\u0645\u062F");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("JOHN");
        // Case conversion can turn these into ASCII letters: dotless i into I, long s into S and
        // the ff ligature into FF by upper-casing, the Kelvin sign into k by lower-casing.
        QTest::newRow("letter-like") << QStringLiteral("\u0131\u017F\u212A\uFB00 JOHN");
    }
    void pastedOddCharacters() {
        QFETCH(QString, pasted);
        RecordedErrors errors;
        Paste(Name(), pasted);
        // Whatever the field kept of the paste, the results are the engine's for it, and no
        // character outside ASCII counts as a letter.
        QCOMPARE(Shown(), EngineResults(Name()->text(), orvane::Chaldean));
        // The field holds capitals already if converting its text once more changes nothing.
        QCOMPARE(Name()->text(), orvane::ui::ToCapitals(Name()->text()));
        QVERIFY(errors.texts.isEmpty());
        Paste(Birthdate(), pasted);
        QCOMPARE(errors.texts.size(), 1);  // a non-digit, named
        // Just the end is compared, since the quoted character differs from row to row.
        QVERIFY(errors.texts.first().endsWith(QLatin1String("' is not a valid integer value.")));
        QCOMPARE(W<QLabel>("Labelprimary")->text(), QString());
    }

    void aMillionCharactersPasted() {
        QString name;
        while (name.size() < 1'000'000) {
            name += QStringLiteral("john jacob o'neil smithers ");
        }
        name.truncate(1'000'000);
        QElapsedTimer clock;
        clock.start();
        Paste(Name(), name);
        QCOMPARE(Name()->text().size(), 1'000'000);
        // Compared with the whole pasted name, not with what the field holds, so that a cut would
        // show.
        QCOMPARE(Shown(), EngineResults(name.toUpper(), orvane::Chaldean));

        Paste(Birthdate(), QString(1'000'000, u'9'));
        QCOMPARE(Birthdate()->text().size(), 1'000'000);
        // A million nines add up to 9,000,000, whose digits add up to 9.
        QCOMPARE(W<QLabel>("Labelprimary")->text(), QStringLiteral("9000000"));
        QCOMPARE(W<QLabel>("Labelsecondary")->text(), QStringLiteral("9"));
        RecordedErrors errors;
        // The bad character stands last, so the text has to be read to its end to find it.
        Paste(Birthdate(), QString(999'999, u'1') + u'x');
        QCOMPARE(errors.texts, QStringList{QStringLiteral("'x' is not a valid integer value.")});
        qInfo("two pastes of 1,000,000 characters and three of their recalculations: %lld ms",
              static_cast<long long>(clock.elapsed()));
    }

    void aThousandSystemSwitches() {
        Name()->setText(QStringLiteral("JOHN SMITH"));
        auto* chaldean = W<QRadioButton>("RGSystemItem0");
        auto* pythagorean = W<QRadioButton>("RGSystemItem1");
        // Even rounds choose Pythagorean and odd ones Chaldean, so the last round, 999, leaves
        // Chaldean selected.
        for (int i = 0; i < 1000; ++i) {
            QRadioButton* item = i % 2 == 0 ? pythagorean : chaldean;
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        }
        QVERIFY(chaldean->isChecked());
        QCOMPARE(Shown(),
                 EngineResults(QStringLiteral("JOHN SMITH"), orvane::Chaldean));
        const QAbstractItemModel* grid = W<QTableView>("StringGrid1")->model();
        QCOMPARE(grid->index(6, 1).data().toString(), QStringLiteral("8"));  // F under Chaldean
        pythagorean->click();
        QCOMPARE(Shown(),
                 EngineResults(QStringLiteral("JOHN SMITH"), orvane::Pythagorean));
    }

    void aboutShownAndClosedAgainAndAgain() {
        QWidget about;
        about.resize(272, 191);
        // The handler refers to the local `about`, so it must not run once this test has returned.
        window->SetAboutHandler([&about] {
            about.show();
            about.raise();
        });
        about.move(300, 200);
        const QPoint place = about.pos();
        for (int i = 0; i < 1000; ++i) {
            window->AboutOrvane1Click();
            QVERIFY(about.isVisible());
            // close() hides the widget and does not delete it, as WA_DeleteOnClose is not set, so
            // the next round can show the same object.
            QVERIFY(about.close());
        }
        window->AboutOrvane1Click();
        QCOMPARE(about.pos(), place);
        QVERIFY(window->isVisible());
    }
};

ORVANE_GUI_TEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
