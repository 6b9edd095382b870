// The name page and the birthdate page, driven with key presses, clicks and pastes.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <optional>
#include <utility>

#include "gui_test.h"
#include "main/main_window.h"

namespace {

using orvane::ui::Today;

// The background of the name field while it has the focus; White is its background at start-up and
// again once the focus has left it.
const QColor PaleYellow(255, 255, 217);
const QColor White(255, 255, 255);
// A fixed date and locale, so that the starting birthdate and the example line don't depend on the
// clock or settings of the machine that runs the tests.
const Today FifthOfJanuary{QDate(2025, 1, 5), QLocale(QLocale::English, QLocale::UnitedStates)};

#if !defined(Q_OS_WIN)
// The date locale that the window finds in an environment with these LC_ALL, LC_TIME and LANG
// (nullptr: not set); the environment is put back afterwards.
QLocale SystemLocaleUnder(const char* lcAll, const char* lcTime, const char* lang) {
    // The order matters only in that the restoring loop below finds each name again by its index
    // here, so `saved` must get exactly one entry per variable.
    const std::pair<const char*, const char*> variables[] = {
        {"LC_ALL", lcAll}, {"LC_TIME", lcTime}, {"LANG", lang}};
    // An unset variable is kept as nullopt and a variable set to an empty string as an empty
    // QByteArray, so each can be put back as it was.
    QList<std::optional<QByteArray>> saved;
    for (const auto& [name, value] : variables) {
        saved << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        // A null value must remove the variable, because one inherited from the environment of the
        // test run would otherwise take part in the choice of locale.
        if (value == nullptr) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    // Has to run between the two loops, while the changed environment is in force. The result is
    // held by value, so it outlives the restoring of the variables.
    const QLocale locale = orvane::ui::SystemToday().locale;
    for (qsizetype i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            qputenv(variables[i].first, *saved[i]);
        } else {
            qunsetenv(variables[i].first);
        }
    }
    return locale;
}
#endif

// The five result fields, from "Each Letter Represented by a Digit" to "Single Digit Final".
using Results = QStringList;
// "ENTER NAME HERE" in the first system: ENTER is 5+5+4+5+2 = 21, NAME is 15 and HERE is 17; these
// reduce to 3, 6 and 8, which add up to 17, and 1+7 = 8. The leading and trailing spaces are part
// of the expected text, since the fields are compared exactly.
const Results PlaceholderChaldean{"55452 5145 5525 ", " 21 15 17", " 3 6 8", "17", "8"};
// The same text in the second system, where T is 2, R is 9 and H is 8: the words give 26, 15 and
// 27, reduced to 8, 6 and 9; their sum is 23, and 2+3 = 5.
const Results PlaceholderPythagorean{"55259 5145 8595 ", " 26 15 27", " 8 6 9", "23", "5"};
// An empty name leaves one space in each field, not an empty string.
const Results Empty{" ", " ", " ", " ", " "};

}  // namespace

// Qt Test calls the private slots as test functions. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row; init and cleanup run around every test
// function and every row, so each starts with a new window and no test may rely on what another
// left behind.
class PagesTest : public QObject, WindowFixture {
    Q_OBJECT

    Results NameResults() { return ShownNameResults(window.get()); }

    // The birthdate row as it reads on screen: "30 / 3", "47 / 11 / 2"; hidden labels left out.
    QString Row() {
        // The first two numbers and the slash between them are written without asking whether they
        // are visible, so a test that cares about the first slash has to check that label itself.
        QString row = W<QLabel>("Labelprimary")->text() + QStringLiteral(" / ") +
                      W<QLabel>("Labelsecondary")->text();
        // isVisibleTo asks whether the label would be seen if the window were shown, so this also
        // works in tests that never show the window. The second slash and the final number are
        // checked separately: if only one of them were hidden, the row would read "47 / 11 / " or
        // "47 / 112" and the comparison would fail.
        if (W<QLabel>("Labelsecondslash")->isVisibleTo(window.get())) {
            row += QStringLiteral(" / ");
        }
        if (W<QLabel>("Labelfinal")->isVisibleTo(window.get())) {
            row += W<QLabel>("Labelfinal")->text();
        }
        return row;
    }

    // Page 0 holds the name and page 1 the birthdate. Tests that depend on focus call this first,
    // because a widget gets the keyboard focus only in an active window and on a page that is
    // showing.
    void ShowActive(int page) {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        W<QTabWidget>("PageControl1")->setCurrentIndex(page);
    }

    // A radio button is clicked near its indicator: its centre may lie beyond its text.
    void Choose(const char* item) {
        // A mouse click, unlike setChecked(), also takes the focus from the field that had it, and
        // the tests of the returning placeholder depend on that.
        auto* button = W<QRadioButton>(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Reads the colour of the Active group by name, so the answer is the same whether or not the
    // window is active at that moment.
    QColor NameColour() { return Name()->palette().color(QPalette::Active, QPalette::Base); }

    // What an input method sends when it commits text: a composed character after a dead key or
    // the compose key, or a word from a candidate list. `replaceFrom` and `replaceLength` name
    // text around the cursor that the commit replaces.
    static void Commit(QLineEdit* field, const QString& commit, int replaceFrom = 0,
                       int replaceLength = 0, const QString& preedit = QString()) {
        // The replacement start counts from the cursor: -1 with a length of 1 replaces the
        // character just before it. sendEvent returns only after the field has handled the event,
        // so callers can check the text straight away.
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit, replaceFrom, replaceLength);
        QApplication::sendEvent(field, &event);
    }

private slots:
    // Runs before each row of a data table too, so every row starts from the placeholder name, the
    // first system and the birthdate 152025.
    void init() { OpenWindow({FifthOfJanuary}); }
    // Destroys the window before the next one is opened, so no text, focus or chosen system
    // carries over.
    void cleanup() { window.reset(); }

    // Looks at the window as it was opened, without showing it or giving it the focus, which is
    // why the name field still has its white background.
    void startUp() {
        QCOMPARE(NameResults(), PlaceholderChaldean);
        QCOMPARE(Name()->text(), QStringLiteral("ENTER NAME HERE"));
        QCOMPARE(NameColour(), White);  // the stored colour, until the field is entered
        const QAbstractItemModel* grid = W<QTableView>("StringGrid1")->model();
        QCOMPARE(grid->index(0, 0).data().toString(), QStringLiteral("Letter"));
        QCOMPARE(grid->index(0, 1).data().toString(), QStringLiteral("Number"));
        QCOMPARE(grid->index(6, 0).data().toString(), QStringLiteral("F"));
        QCOMPARE(grid->index(6, 1).data().toString(), QStringLiteral("8"));
        QCOMPARE(W<QPlainTextEdit>("MemoInterpretations")->toPlainText(), ShownHelp);
        QCOMPARE(W<QTabWidget>("PageControl1")->currentIndex(), 1);
        // Month, day and year without leading zeros: 1, 5 and 2025. The digits add up to 15 and
        // 1+5 = 6, already a single digit, so no third number is shown.
        QCOMPARE(Birthdate()->text(), QStringLiteral("152025"));
        QCOMPARE(Row(), QStringLiteral("15 / 6"));
    }

    void switchingSystemsAndBack() {
        ShowActive(0);
        Choose("RGSystemItem1");
        QCOMPARE(NameResults(), PlaceholderPythagorean);
        // The same model pointer is read again after switching back, so the window has to refill
        // this model in place; giving the view another model would leave the last check reading
        // the old one.
        const QAbstractItemModel* grid = W<QTableView>("StringGrid1")->model();
        QCOMPARE(grid->index(9, 1).data().toString(), QStringLiteral("9"));   // I
        QCOMPARE(grid->index(26, 1).data().toString(), QStringLiteral("8"));  // Z
        Choose("RGSystemItem0");
        QCOMPARE(NameResults(), PlaceholderChaldean);
        QCOMPARE(grid->index(9, 1).data().toString(), QStringLiteral("1"));
    }

    void clickingTheSelectedSystemRunsNothing() {
        ShowActive(0);
        // Counts changes of the first result field, so clearing it and filling it with the same
        // text again would fail here, although the final text would look right.
        QSignalSpy changes(W<QLineEdit>("EditOneToOne"), &QLineEdit::textChanged);
        Choose("RGSystemItem0");
        QCOMPARE(changes.count(), 0);
        QCOMPARE(NameResults(), PlaceholderChaldean);
    }

    // Entered by Tab, the field selects its whole text, so the first letter replaces it.
    void typingInLowerCaseShowsCapitals() {
        // The focus starts on the radio button just before the name field in the tab order, so a
        // single Tab enters the field the way a user does. Calling setFocus() on the field would
        // not select its text, and the typed letters would be added to the placeholder.
        ShowActive(0);
        W<QRadioButton>("RGSystemItem0")->setFocus();
        QTest::keyClick(W<QRadioButton>("RGSystemItem0"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Name());
        QSignalSpy changes(Name(), &QLineEdit::textChanged);
        QTest::keyClicks(Name(), QStringLiteral("john"));
        QCOMPARE(Name()->text(), QStringLiteral("JOHN"));
        QCOMPARE(changes.count(), 4);  // one change per key, each already in capitals
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("J"));
        // J, O, H and N are 1+7+5+5 = 18, and 1+8 = 9. With a single word, its reduced number is
        // also the sum over all words, so 9 stands in the last three fields.
        QCOMPARE(NameResults(), (Results{"1755 ", " 18", " 9", " 9", "9"}));
        // A system chosen now recomputes the name under it; the name stays.
        Choose("RGSystemItem1");
        // The click has taken the focus from the field, but only an empty name is replaced by the
        // placeholder.
        QCOMPARE(Name()->text(), QStringLiteral("JOHN"));
        // In the second system the same letters are 1+6+8+5 = 20, and 2+0 = 2.
        QCOMPARE(NameResults(), (Results{"1685 ", " 20", " 2", " 2", "2"}));
    }

    // Every row starts from "JO", so an expected "JO" means that the key must leave the text
    // alone, and any other value shows the one edit it makes.
    void nameKeyFilter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");  // what the platform attaches to the key press
        QTest::addColumn<QString>("expected");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("letter") << int(Qt::Key_X) << none << "x"
                                << "JOX";
        QTest::newRow("capital") << int(Qt::Key_X) << shift << "X"
                                 << "JOX";
        QTest::newRow("space") << int(Qt::Key_Space) << none << " "
                               << "JO ";
        QTest::newRow("digit") << int(Qt::Key_5) << none << "5"
                               << "JO";
        QTest::newRow("full stop") << int(Qt::Key_Period) << none << "."
                                   << "JO";
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << "'"
                                    << "JO";
        QTest::newRow("hyphen") << int(Qt::Key_Minus) << none << "-"
                                << "JO";
        QTest::newRow("accented") << int(Qt::Key_Eacute) << none << "\u00e9"
                                  << "JO";
        QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r"
                               << "JO";
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b"
                                << "JO";
        // The text that comes with Ctrl+V may be a plain "v" or the control character 0x16. Both
        // have to be discarded: a "v" taken for a letter would give "JOV", and a paste would add
        // the clipboard's text.
        QTest::newRow("ctrl+v as a test sends it") << int(Qt::Key_V) << ctrl << "v"
                                                   << "JO";
        QTest::newRow("ctrl+v as X11 sends it") << int(Qt::Key_V) << ctrl << "\x16"
                                                << "JO";
        QTest::newRow("ctrl+x") << int(Qt::Key_X) << ctrl << "\x18"
                                << "JO";
        // Backspace and Delete also carry control characters as their text, yet they must reach
        // the field, so the filter can't refuse every control character alike.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b"
                                   << "J";
        QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f"
                                << "O";
        QTest::newRow("left") << int(Qt::Key_Left) << none << ""
                              << "JO";
    }
    void nameKeyFilter() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ShowActive(0);
        // Gives the Ctrl+V rows something to paste, so that a shortcut that got through would show
        // in the text.
        QApplication::clipboard()->setText(QStringLiteral("PASTED"));
        Name()->setFocus();
        Name()->setText(QStringLiteral("JO"));
        // Delete works on the character after the cursor; everything else at the end.
        Name()->setCursorPosition(key == Qt::Key_Delete ? 0 : 2);
        // Attached after the text and cursor are set, so that only the change made by the key is
        // counted.
        QSignalSpy changes(Name(), &QLineEdit::textChanged);
        // The events are built by hand because each row decides which text comes with the key,
        // including combinations that QTest::keyClick would not produce.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(Name(), &press);
        QApplication::sendEvent(Name(), &release);
        QCOMPARE(Name()->text(), expected);
        // A discarded key changes nothing, so nothing is computed again.
        QCOMPARE(changes.count(), expected == QLatin1String("JO") ? 0 : 1);
    }

    // Text committed by an input method passes the key filter one character at a time; the
    // characters it discards are dropped from the commit, and the rest arrive as one change.
    void nameFromAnInputMethod_data() {
        QTest::addColumn<QString>("text");  // the field's text before, the cursor at its end
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("replaceFrom");
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<Results>("results");
        // J is 1 and O is 7. Their sum, 8, is already a single digit, so it stays the same through
        // all the later fields.
        const Results jo{"17 ", " 8", " 8", " 8", "8"};
        QTest::newRow("accented letter") << "JO"
                                         << "\u00e9" << 0 << 0 << "JO" << jo;
        QTest::newRow("two letters")
            << ""
            << "ab" << 0 << 0 << "AB" << Results{"12 ", " 3", " 3", " 3", "3"};
        // Only "h" and "n" pass; the digit, the apostrophe and the accented letter between and
        // after them are dropped without ending the commit, and JOHN again gives 1+7+5+5 = 18 and
        // then 9.
        QTest::newRow("letters around a digit and marks")
            << "JO"
            << "h5n'\u00e9" << 0 << 0 << "JOHN" << Results{"1755 ", " 18", " 9", " 9", "9"};
        QTest::newRow("letter and combining accent")
            << "JO"
            << "e\u0301" << 0 << 0 << "JOE" << Results{"175 ", " 13", " 4", " 4", "4"};
        // This character takes two QChars, a surrogate pair, and neither half may be left in the
        // text.
        QTest::newRow("emoji") << "JO"
                               << "\U0001F600" << 0 << 0 << "JO" << jo;
        // The space ends JO and starts a second, empty word, which adds one more space to each of
        // the first three fields.
        QTest::newRow("space") << "JO"
                               << " " << 0 << 0 << "JO " << Results{"17  ", " 8 ", " 8 ", "8", "8"};
        QTest::newRow("replacing the last letter")
            << "JOX"
            << "\u00e9n" << -1 << 1 << "JON" << Results{"175 ", " 13", " 4", " 4", "4"};
        // The replacement is the input method's own edit, made even when nothing is left to
        // put in its place.
        QTest::newRow("replacing with a discarded character") << "JOX"
                                                              << "\u00e9" << -1 << 1 << "JO" << jo;
    }
    void nameFromAnInputMethod() {
        QFETCH(QString, text);
        QFETCH(QString, commit);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        QFETCH(QString, expected);
        QFETCH(Results, results);
        ShowActive(0);
        Name()->setFocus();
        // setText() leaves the cursor at the end, which is what makes a replacement start of -1
        // mean the last letter.
        Name()->setText(text);
        QSignalSpy changes(Name(), &QLineEdit::textChanged);
        Commit(Name(), commit, replaceFrom, replaceLength);
        QCOMPARE(Name()->text(), expected);
        // However many characters a commit holds, the field may change only once, so the results
        // are not computed for half-entered text.
        QCOMPARE(changes.count(), expected == text ? 0 : 1);
        QCOMPARE(NameResults(), results);
    }

    // A commit whose every character is discarded still brings the input method's preedit (the
    // dead key shown while it waits for its letter) to the field.
    void preeditOutlivesADiscardedCommit() {
        ShowActive(0);
        Name()->setFocus();
        Name()->setText(QStringLiteral("JO"));
        // text() leaves the preedit out, so the horizontal position of the caret, taken before and
        // after the commit, is used to tell whether the preedit arrived.
        const int caret = Name()->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        QSignalSpy changes(Name(), &QLineEdit::textChanged);
        Commit(Name(), QStringLiteral("\u00e9"), 0, 0, QStringLiteral("\u00b4"));
        QCOMPARE(Name()->text(), QStringLiteral("JO"));
        QCOMPARE(changes.count(), 0);
        // The caret stands after the preedit, which the field shows after its text.
        QVERIFY(Name()->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() > caret);
    }

    // Pasting through the field's own menu is not filtered, and comes out in capitals at once.
    void pasteIsNotFiltered() {
        ShowActive(0);
        // Selecting everything first makes the paste replace the placeholder instead of adding to
        // it.
        Name()->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("o'neil \u00e9 42"));
        QSignalSpy changes(Name(), &QLineEdit::textChanged);
        Name()->paste();
        QCOMPARE(Name()->text(), QStringLiteral("O'NEIL \u00c9 42"));
        // A single change means that the small letters never appeared in the field, not even for a
        // moment before the capitals.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(NameResults(), (Results{"75513   ", " 21  ", " 3  ", "3", "3"}));
    }

    void emptiedFieldGetsThePlaceholderBack() {
        ShowActive(0);
        // The second system is chosen first, so that the check after the placeholder returns also
        // shows that it is computed with the chosen system and not with the one from start-up.
        Choose("RGSystemItem1");
        Name()->setFocus();
        QCOMPARE(NameColour(), PaleYellow);
        Name()->selectAll();
        QTest::keyClick(Name(), Qt::Key_Backspace);
        // While the field keeps the focus it may stay empty; the placeholder comes back only when
        // the focus leaves.
        QCOMPARE(Name()->text(), QString());
        QCOMPARE(NameResults(), Empty);
        QTest::keyClick(Name(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != Name());
        QCOMPARE(Name()->text(), QStringLiteral("ENTER NAME HERE"));
        QCOMPARE(NameResults(), PlaceholderPythagorean);
        QCOMPARE(NameColour(), White);
    }

    // Only a name without any characters counts as empty. Two spaces enclose three empty words,
    // and each of these leaves one space in the first three fields.
    void spacesOnlyAreKept() {
        ShowActive(0);
        Name()->setFocus();
        Name()->setText(QStringLiteral("  "));
        QTest::keyClick(Name(), Qt::Key_Tab);
        QCOMPARE(Name()->text(), QStringLiteral("  "));
        QCOMPARE(NameResults(), (Results{"   ", "   ", "   ", "  ", " "}));
    }

    // Emptied and still focused, the field loses the focus to the click on the other system
    // first: the placeholder comes back, and then the new system applies to it.
    void emptiedFieldThenTheOtherSystem() {
        ShowActive(0);
        Name()->setFocus();
        Name()->selectAll();
        QTest::keyClick(Name(), Qt::Key_Backspace);
        Choose("RGSystemItem1");
        QCOMPARE(Name()->text(), QStringLiteral("ENTER NAME HERE"));
        QCOMPARE(NameResults(), PlaceholderPythagorean);
    }

    // A typed digit is taken while the text has fewer than eight characters. Backspace and End
    // have to work at the limit too, or a full field could not be corrected.
    void birthdateKeyFilter() {
        ShowActive(1);
        Birthdate()->setFocus();
        Birthdate()->setText(QStringLiteral("1234567"));
        QTest::keyClick(Birthdate(), Qt::Key_8);
        QCOMPARE(Birthdate()->text(), QStringLiteral("12345678"));
        QTest::keyClick(Birthdate(), Qt::Key_9);
        QCOMPARE(Birthdate()->text(), QStringLiteral("12345678"));
        // The length of the whole text decides, without taking off the selected part that the key
        // would replace.
        Birthdate()->selectAll();  // even over a selection of the whole text
        QTest::keyClick(Birthdate(), Qt::Key_1);
        QCOMPARE(Birthdate()->text(), QStringLiteral("12345678"));
        QTest::keyClick(Birthdate(), Qt::Key_End);
        QTest::keyClick(Birthdate(), Qt::Key_Backspace);
        QCOMPARE(Birthdate()->text(), QStringLiteral("1234567"));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
        } refused[] = {{Qt::Key_A, {}, "a"},
                       {Qt::Key_Space, {}, " "},
                       {Qt::Key_Period, {}, "."},
                       {Qt::Key_Minus, {}, "-"},
                       {Qt::Key_Eacute, {}, "\u00e9"},
                       {Qt::Key_Return, {}, "\r"},
                       {Qt::Key_V, Qt::ControlModifier, "\x16"}};
        for (const auto& key : refused) {
            // Built by hand so that the text is the one in the table; Return and Ctrl+V carry
            // control characters. A press is enough, since the text is checked right after each
            // one.
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString::fromUtf8(key.text));
            QApplication::sendEvent(Birthdate(), &press);
            QCOMPARE(Birthdate()->text(), QStringLiteral("1234567"));
        }
        // 1 to 7 add up to 28, then 2+8 = 10 and 1+0 = 1, so the row needs its third number.
        QCOMPARE(Row(), QStringLiteral("28 / 10 / 1"));
    }

    // Each character of an input method's commit passes the birthdate filter as a typed key
    // would, and sees the text as the characters before it in the same commit have left it.
    void birthdateFromAnInputMethod_data() {
        QTest::addColumn<QString>("text");   // the field's text before, the cursor at its end
        QTest::addColumn<bool>("selected");  // the whole text selected
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("replaceFrom");
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("row");
        QTest::newRow("digit") << "1234" << false << "5" << 0 << 0 << "12345"
                               << "15 / 6";
        QTest::newRow("accented letter") << "12" << false << "\u00e9" << 0 << 0 << "12"
                                         << "3 / 3";
        // U+FF15 is a digit by its Unicode category, and QChar::isDigit would accept it, so the
        // filter has to let through only the characters 0 to 9.
        QTest::newRow("full-width digit") << "12" << false << "\uff15" << 0 << 0 << "12"
                                          << "3 / 3";
        // The first eight digits fill the field and the ninth is dropped; the commit is not
        // refused as a whole. 1 to 8 add up to 36, and 3+6 = 9.
        QTest::newRow("nine digits into an empty field")
            << "" << false << "123456789" << 0 << 0 << "12345678"
            << "36 / 9";
        // The "1" makes seven characters, the "a" is dropped without using up a place, and the "2"
        // is the eighth. The digits add up to 24, and 2+4 = 6.
        QTest::newRow("digits around a letter")
            << "123456" << false << "1a2" << 0 << 0 << "12345612"
            << "24 / 6";
        QTest::newRow("eighth digit taken, ninth refused")
            << "1234567" << false << "89" << 0 << 0 << "12345678"
            << "36 / 9";
        // With eight characters the digit is refused although it would replace them all, and the
        // selected text must not be deleted by the commit that then has nothing to insert.
        QTest::newRow("eight selected") << "12345678" << true << "9" << 0 << 0 << "12345678"
                                        << "36 / 9";
        // With seven characters "9" is taken and replaces the selection, so "8" finds a text of
        // one character and is taken as well: 9+8 = 17, and 1+7 = 8.
        QTest::newRow("seven selected, replaced by the first digit")
            << "1234567" << true << "98" << 0 << 0 << "98"
            << "17 / 8";
        // The replaced 7 is counted as gone before the new digits are checked, which leaves six
        // characters and room for both. 12345689 adds up to 38, then 3+8 = 11 and 1+1 = 2.
        QTest::newRow("replacing the last digit")
            << "1234567" << false << "89" << -1 << 1 << "12345689"
            << "38 / 11 / 2";
    }
    void birthdateFromAnInputMethod() {
        QFETCH(QString, text);
        QFETCH(bool, selected);
        QFETCH(QString, commit);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        QFETCH(QString, expected);
        QFETCH(QString, row);
        ShowActive(1);
        Birthdate()->setFocus();
        Birthdate()->setText(text);
        if (selected) {
            Birthdate()->selectAll();
        }
        // Set up after the starting text, so it records only what the commit causes. A discarded
        // character must not reach the calculation, where a non-digit would be reported as an
        // error.
        RecordedErrors errors(reports);
        QSignalSpy changes(Birthdate(), &QLineEdit::textChanged);
        Commit(Birthdate(), commit, replaceFrom, replaceLength);
        QCOMPARE(Birthdate()->text(), expected);
        QCOMPARE(changes.count(), expected == text ? 0 : 1);
        QCOMPARE(Row(), row);
        QCOMPARE(errors.texts, QStringList());
    }

    void birthdateAfterANineDigitPaste() {
        ShowActive(1);
        Birthdate()->setFocus();
        Birthdate()->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("123456789"));
        Birthdate()->paste();
        // The limit of eight holds for typed keys and input method commits, not for paste(), and
        // all nine digits are counted: 1 to 9 add up to 45, and 4+5 = 9.
        QCOMPARE(Birthdate()->text(), QStringLiteral("123456789"));
        QCOMPARE(Row(), QStringLiteral("45 / 9"));
        // Nine characters become eight, which is still too many for another digit; only the second
        // Backspace makes room.
        QTest::keyClick(Birthdate(), Qt::Key_Backspace);
        QTest::keyClick(Birthdate(), Qt::Key_1);  // 8 characters: refused
        QCOMPARE(Birthdate()->text(), QStringLiteral("12345678"));
        QTest::keyClick(Birthdate(), Qt::Key_Backspace);
        QTest::keyClick(Birthdate(), Qt::Key_1);  // 7 characters: taken
        QCOMPARE(Birthdate()->text(), QStringLiteral("12345671"));
    }

    void deletingTheWholeBirthdate() {
        ShowActive(1);
        // Starts from a date with three numbers, 47, 11 and 2, so that the third one and its slash
        // have to be hidden again when the text is deleted. The leading zero is kept in the field
        // and adds nothing to the sum.
        Birthdate()->setText(QStringLiteral("09291989"));
        QCOMPARE(Row(), QStringLiteral("47 / 11 / 2"));
        Birthdate()->setFocus();
        Birthdate()->selectAll();
        QTest::keyClick(Birthdate(), Qt::Key_Delete);
        QCOMPARE(Row(), QStringLiteral("0 / 0"));
        QVERIFY(!W<QLabel>("Labelsecondslash")->isVisibleTo(window.get()));
        QVERIFY(!W<QLabel>("Labelfinal")->isVisibleTo(window.get()));
        // The hidden label must not keep the 2 of the earlier date, so its text is checked
        // although nobody can see it.
        QCOMPARE(W<QLabel>("Labelfinal")->text(), QStringLiteral("0"));
    }

    // A pasted non-digit is reported by name, and the row shows no number of an earlier text.
    void pastedNonDigits_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("letter") << "12a4"
                                << "'a' is not a valid integer value.";
        // Only the first non-digit is named, and there is one message for the whole text.
        QTest::newRow("second non-digit") << "1a2b"
                                          << "'a' is not a valid integer value.";
        QTest::newRow("accented") << "12\u00e94"
                                  << "'\u00e9' is not a valid integer value.";
        // A leading space counts as a non-digit; it is not trimmed away.
        QTest::newRow("space") << " 1214"
                               << "' ' is not a valid integer value.";
        // The message has to quote the whole character, although it takes two QChars; one half
        // alone would not be readable text.
        QTest::newRow("emoji") << "1\U0001F600"
                               << "'\U0001F600' is not a valid integer value.";
    }
    void pastedNonDigits() {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        ShowActive(1);
        // Fills all three numbers first, so that any of them left over after the failed
        // calculation would be noticed.
        Birthdate()->setText(QStringLiteral("09291989"));
        RecordedErrors errors(reports);
        Birthdate()->selectAll();
        QApplication::clipboard()->setText(pasted);
        Birthdate()->paste();
        QCOMPARE(errors.texts, QStringList{message});
        // After an error the labels are blank, unlike after deleting the text, which gives 0. The
        // first slash stays visible, and the second slash and the final number are hidden.
        for (const char* label : {"Labelprimary", "Labelsecondary", "Labelfinal"}) {
            QCOMPARE(W<QLabel>(label)->text(), QString());
        }
        QVERIFY(W<QLabel>("Labelfirstslash")->isVisibleTo(window.get()));
        QVERIFY(!W<QLabel>("Labelsecondslash")->isVisibleTo(window.get()));
        QVERIFY(!W<QLabel>("Labelfinal")->isVisibleTo(window.get()));
        // The next change computes afresh.
        Birthdate()->setText(QStringLiteral("1214"));
        // 1+2+1+4 = 8 is a single digit from the start, so the second number repeats the first.
        // The valid text adds no message to the one already recorded.
        QCOMPARE(Row(), QStringLiteral("8 / 8"));
        QCOMPARE(errors.texts.size(), 1);
    }

    // The locale shapes only the date in the example line. The digits after the equals sign, and
    // the birthdate field, have the month, the day and the four-digit year in that order, without
    // leading zeros, in every row.
    void exampleLineAndStartingBirthdate_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("row");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("month first") << QDate(2025, 1, 5) << us << "For example: 1/5/25 = 152025"
                                     << "152025"
                                     << "15 / 6";
        QTest::newRow("final shows") << QDate(1989, 9, 29) << us << "For example: 9/29/89 = 9291989"
                                     << "9291989"
                                     << "47 / 11 / 2";
        // Day 14 can't be taken for a month, so this row shows that the example puts the day first
        // while the digits still begin with month 12. Their sum is 16, and 1+6 = 7.
        QTest::newRow("day first")
            << QDate(2024, 12, 14) << uk << "For example: 14/12/2024 = 12142024"
            << "12142024"
            << "16 / 7";
        QTest::newRow("dots") << QDate(2025, 1, 5) << german << "For example: 05.01.25 = 152025"
                              << "152025"
                              << "15 / 6";
        // With the C locale the example has a two-digit year. 9 September doesn't tell month from
        // day, but its digits add up to 29, then 11 and 2, so all three numbers show.
        QTest::newRow("no format")
            << QDate(2009, 9, 9) << QLocale::c() << "For example: 9/9/09 = 992009"
            << "992009"
            << "29 / 11 / 2";
#if defined(Q_OS_WIN)
        // The user's regional settings, as Windows gives them to Qt.
        const QDate today(2026, 12, 15);
        // The expected date is formatted at run time, because it depends on the settings of the
        // user who runs the test.
        QTest::newRow("the system's short dates")
            << today << orvane::ui::SystemToday().locale
            << "For example: " + QLocale::system().toString(today, QLocale::ShortFormat) +
                   " = 12152026"
            << "12152026"
            << "19 / 10 / 1";
#else
        // Dates follow LC_TIME, whatever LANG says.
        QTest::newRow("German dates, C otherwise")
            << QDate(2026, 12, 15) << SystemLocaleUnder(nullptr, "de_DE.UTF-8", "C")
            << "For example: 15.12.26 = 12152026"
            << "12152026"
            << "19 / 10 / 1";
        // With C dates the month comes before the day, 12/15, and the year has two digits. The
        // digits add up to 19, then 1+9 = 10 and 1+0 = 1.
        QTest::newRow("C dates, German otherwise")
            << QDate(2026, 12, 15) << SystemLocaleUnder(nullptr, "C", "de_DE.UTF-8")
            << "For example: 12/15/26 = 12152026"
            << "12152026"
            << "19 / 10 / 1";
#endif
    }
    void exampleLineAndStartingBirthdate() {
        QFETCH(QDate, date);
        QFETCH(QLocale, locale);
        QFETCH(QString, example);
        QFETCH(QString, digits);
        QFETCH(QString, row);
        // Opens another window in place of the one from init(), since the date and the locale are
        // handed over when a window is opened.
        OpenWindow({Today{date, locale}});
        QCOMPARE(W<QLabel>("Labelexample")->text(), example);
        QCOMPARE(Birthdate()->text(), digits);
        QCOMPARE(Row(), row);
    }

    // The locale that governs dates is the first of LC_ALL, LC_TIME and LANG that is set and not
    // empty, as the C library has it; its language and territory give the QLocale. (Windows has
    // no such variables: its regional settings serve.)
#if !defined(Q_OS_WIN)
    void dateLocale_data() {
        // An empty string stands for a variable that isn't set, as both are passed over in the
        // same way. The name and the locale are separate columns because the choice of the
        // variable and the reading of its value are separate steps.
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcTime");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("locale");  // QLocale::name() of the locale built from it
        QTest::newRow("LANG only") << ""
                                   << ""
                                   << "de_DE.UTF-8"
                                   << "de_DE.UTF-8"
                                   << "de_DE";
        QTest::newRow("LC_TIME over LANG=C") << ""
                                             << "de_DE.UTF-8"
                                             << "C"
                                             << "de_DE.UTF-8"
                                             << "de_DE";
        QTest::newRow("LC_TIME=C over LANG") << ""
                                             << "C"
                                             << "de_DE.UTF-8"
                                             << "C"
                                             << "C";
        QTest::newRow("LC_ALL over both") << "en_GB.UTF-8"
                                          << "de_DE.UTF-8"
                                          << "fr_FR.UTF-8"
                                          << "en_GB.UTF-8"
                                          << "en_GB";
        QTest::newRow("LC_ALL=C over both") << "C"
                                            << "de_DE.UTF-8"
                                            << "fr_FR.UTF-8"
                                            << "C"
                                            << "C";
        QTest::newRow("empty LC_ALL and LC_TIME count as unset") << ""
                                                                 << ""
                                                                 << "fr_FR"
                                                                 << "fr_FR"
                                                                 << "fr_FR";
        // With no usable variable the name is "C", not an empty string.
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "C"
                                     << "C";
        QTest::newRow("POSIX") << ""
                               << "POSIX"
                               << "de_DE.UTF-8"
                               << "POSIX"
                               << "C";
        QTest::newRow("C with a code set") << "C.UTF-8"
                                           << ""
                                           << ""
                                           << "C.UTF-8"
                                           << "C";
        // The chosen name is returned unchanged, with its code set and modifier; they are left out
        // only when the QLocale is made from it.
        QTest::newRow("code set and modifier") << ""
                                               << "de_DE.UTF-8@euro"
                                               << ""
                                               << "de_DE.UTF-8@euro"
                                               << "de_DE";
        QTest::newRow("modifier only") << ""
                                       << "de_DE@euro"
                                       << "C"
                                       << "de_DE@euro"
                                       << "de_DE";
    }
    void dateLocale() {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcTime);
        QFETCH(QString, lang);
        QFETCH(QString, name);
        QFETCH(QString, locale);
        // The first call only picks a name and the second turns it into a locale. Both work on
        // strings passed in, so this test doesn't have to touch the environment.
        QCOMPARE(orvane::ui::DateLocaleName(lcAll, lcTime, lang), name);
        QCOMPARE(orvane::ui::LocaleNamed(name).name(), locale);
    }
#endif

    // Neither field stops at QLineEdit's usual 32,767 characters.
    void noLengthLimit() {
        const QString longName(100'000, u'A');
        Name()->setText(longName);
        QCOMPARE(Name()->text().size(), longName.size());
        // One digit for each letter and the space after the word make 100,001 characters, so the
        // result field needs its own length limit raised as well as the name field.
        QCOMPARE(W<QLineEdit>("EditOneToOne")->text().size(), longName.size() + 1);
        // setText() doesn't pass through the key filter, so the limit of eight digits doesn't
        // apply here. 50,000 ones add up to 50000, and 5+0+0+0+0 = 5.
        Birthdate()->setText(QString(50'000, u'1'));
        QCOMPARE(Birthdate()->text().size(), 50'000);
        QCOMPARE(Row(), QStringLiteral("50000 / 5"));
    }
};

// The .moc file included next holds the meta-object code of the class above. It is needed because
// a Q_OBJECT class is defined in this .cpp file, and Qt Test finds the slots to run through it.
ORVANE_GUI_TEST_MAIN(PagesTest)
#include "pages_test.moc"
