// The name field and the result fields paint a long text from its visible part: pixel for
// pixel what a plain QLineEdit of the same size, font and colours paints, and a click puts the
// cursor where it does in the plain one.
#include <QCursor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleHints>
#include <QWidget>

#include "gui_test.h"
#include "shared/long_line_edit.h"

namespace {

// Names one after another, cut to `length` characters.
QString Names(int length) {
    QString text;
    while (text.size() < length) {
        text += QStringLiteral("JOHN JACOB O'NEIL SMITH ");
    }
    text.truncate(length);
    return text;
}

// A unit of names in Latin letters with combining marks, Hebrew and Arabic (right to left),
// Devanagari, Chinese, and emoji with a skin tone and joiners.
const QString MixedUnit = QStringLiteral(
    "JOHN SMITH Zoe\u0308 Jose\u0301 \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 "
    "\u0928\u092e\u0938\u094d\u0924\u0947 \u674e\u5c0f\u9f8d \U0001F600\U0001F44D\U0001F3FD "
    "\U0001F469\u200D\U0001F469\u200D\U0001F467 ");

enum Script { Latin, Mixed, RightToLeft, Embedded };

// `length` characters of names in `script`: Latin names; mixed units; Hebrew words alone; or
// mixed units with a right-to-left embedding in each.
QString Text(Script script, int length) {
    if (script == Latin) {
        return Names(length);
    }
    const QString unit = script == Mixed ? MixedUnit
                         : script == RightToLeft
                             ? QStringLiteral("\u05e9\u05dc\u05d5\u05dd ")
                             : QStringLiteral("\u202b") + MixedUnit + QStringLiteral("\u202c");
    QString text;
    while (text.size() + unit.size() <= length) {
        text += unit;
    }
    return text;
}

constexpr int Short = LongLineEdit::LongText;
constexpr int JustLong = LongLineEdit::LongText + 1;
// Wider than the 8,388,607 pixels of QLineEdit's line: it shows no character after that.
constexpr int Huge = 1'300'000;
constexpr int End = -1;

}  // namespace

Q_DECLARE_METATYPE(Script)

class LongLineEditTest : public QObject, WindowFixture {
    Q_OBJECT

    // A plain QLineEdit and a LongLineEdit like the name field, side by side, and a third field
    // to take the focus from them.
    struct Fields {
        QWidget window;
        QLineEdit* plain = nullptr;
        LongLineEdit* field = nullptr;
        QLineEdit* elsewhere = nullptr;
    };
    std::unique_ptr<Fields> fields_;

    // `edit` with `text`, the cursor at `cursor` (End: after the last character), `selected`
    // characters selected from `selectionStart`, and the focus or not.
    static void Prepare(QLineEdit* edit, QLineEdit* elsewhere, const QString& text, int cursor,
                        int selectionStart, int selected, bool focused) {
        edit->setText(text);
        if (cursor != End) {
            edit->setCursorPosition(cursor);
        }
        if (selected > 0) {
            edit->setSelection(selectionStart, selected);
        }
        (focused ? edit : elsewhere)->setFocus();
        QApplication::processEvents();
    }

private slots:
    // The cursor stays on instead of blinking, in both fields: a grab of a long text takes long
    // enough for a blink to fall between the two grabs of a row, which would tell nothing about
    // the painting. cursorBlinks() checks the blinking itself.
    void initTestCase() {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        // Windows' style draws a field under the pointer with another frame: the pointer keeps
        // out of the way.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    }

    void init() {
        OpenWindow();
        const QLineEdit* name = Name();
        fields_ = std::make_unique<Fields>();
        fields_->plain = new QLineEdit(&fields_->window);
        fields_->field = new LongLineEdit(&fields_->window);
        fields_->elsewhere = new QLineEdit(&fields_->window);
        for (QLineEdit* edit : {fields_->plain, static_cast<QLineEdit*>(fields_->field)}) {
            edit->setFont(name->font());
            edit->setPalette(name->palette());
            edit->resize(name->size());
            edit->setMaxLength(name->maxLength());
        }
        fields_->field->move(0, 30);
        fields_->elsewhere->move(0, 60);
        fields_->window.resize(name->width() + 20, 100);
        fields_->window.show();
        QVERIFY(QTest::qWaitForWindowActive(&fields_->window));
        // Neither field has had the focus when a row starts.
        fields_->elsewhere->setFocus();
        QTRY_VERIFY(fields_->elsewhere->hasFocus());
        // Offscreen, the first line edit of a window that has just come up loses a selection
        // made within the next moments: the rows start after that.
        QTest::qWait(200);
        QVERIFY(!fields_->plain->hasSelectedText());
    }
    void cleanup() {
        fields_.reset();
        window.reset();
    }

    void paintsAsAPlainLineEdit_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("visiblePart");  // painted from its visible part
        QTest::addColumn<Script>("script");
        QTest::newRow("short, left to QLineEdit")
            << Short << End << 0 << 0 << true << false << false << Latin;
        QTest::newRow("just long, cursor at the end")
            << JustLong << End << 0 << 0 << true << false << true << Latin;
        QTest::newRow("just long, cursor at the start")
            << JustLong << 0 << 0 << 0 << true << false << true << Latin;
        QTest::newRow("cursor at the end")
            << 100'000 << End << 0 << 0 << true << false << true << Latin;
        QTest::newRow("cursor at the start")
            << 100'000 << 0 << 0 << 0 << true << false << true << Latin;
        QTest::newRow("cursor in the middle")
            << 100'000 << 50'003 << 0 << 0 << true << false << true << Latin;
        QTest::newRow("without the focus")
            << 100'000 << 50'003 << 0 << 0 << false << false << true << Latin;
        QTest::newRow("a selection ending at the cursor")
            << 100'000 << 0 << 49'990 << 30 << true << false << true << Latin;
        QTest::newRow("a selection without the focus")
            << 100'000 << 0 << 49'990 << 30 << false << false << true << Latin;
        QTest::newRow("read-only, focused")
            << 100'000 << 50'003 << 0 << 0 << true << true << true << Latin;
        QTest::newRow("past QLineEdit's line, cursor at the end")
            << Huge << End << 0 << 0 << true << false << true << Latin;
        QTest::newRow("past QLineEdit's line, cursor beyond it")
            << Huge << 1'200'000 << 0 << 0 << true << false << true << Latin;
        QTest::newRow("past QLineEdit's line, cursor just before its end")
            << Huge << 1'048'000 << 0 << 0 << true << false << true << Latin;
        QTest::newRow("past QLineEdit's line, a selection across its end, left to QLineEdit")
            << Huge << 0 << 1'047'900 << 300'000 << true << false << false << Latin;
        // Names in many scripts (MixedUnit): runs of right-to-left words among them, and
        // characters from other faces, which make QLineEdit's line taller. Unfocused, so that
        // neither a cursor nor a selection shows the height of that line, which a slice of it
        // may not share.
        const int mixedMiddle = 20 * MixedUnit.size() + 2;  // in a name in Latin letters
        QTest::newRow("mixed scripts, cursor in the middle")
            << 20'000 << mixedMiddle << 0 << 0 << false << false << true << Mixed;
        QTest::newRow("mixed scripts, cursor at the start")
            << 20'000 << 0 << 0 << 0 << false << false << true << Mixed;
        QTest::newRow("a long run of right-to-left words, left to QLineEdit")
            << 20'000 << 10'000 << 0 << 0 << true << false << false << RightToLeft;
        QTest::newRow("explicit directional formatting, left to QLineEdit")
            << 20'000 << End << 0 << 0 << true << false << false << Embedded;
    }
    void paintsAsAPlainLineEdit() {
        QFETCH(int, length);
        QFETCH(int, cursor);
        QFETCH(int, selectionStart);
        QFETCH(int, selected);
        QFETCH(bool, focused);
        QFETCH(bool, readOnly);
        QFETCH(bool, visiblePart);
        QFETCH(Script, script);
        const QString text = Text(script, length);
        QImage images[2];
        QLineEdit* const edits[] = {fields_->plain, fields_->field};
        for (int i = 0; i < 2; ++i) {
            edits[i]->setReadOnly(readOnly);
            Prepare(edits[i], fields_->elsewhere, text, cursor, selectionStart, selected, focused);
            QCOMPARE(edits[i]->hasSelectedText(), selected > 0);
            if (edits[i] == fields_->field) {
                QCOMPARE(fields_->field->PaintsVisiblePart(), visiblePart);
            }
            images[i] = edits[i]->grab().toImage();
            fields_->elsewhere->setFocus();
        }
        // Wine's font engine may lay out none of a long line of many scripts, and a plain line
        // edit then paints no text at all, which leaves nothing to compare with.
        if (script == Mixed) {
            Prepare(fields_->plain, fields_->elsewhere, QString(), End, 0, 0, false);
            if (images[0] == fields_->plain->grab().toImage()) {
                QSKIP("a plain line edit paints none of this text here (Wine's font engine)");
            }
        }
        QCOMPARE(images[1], images[0]);
    }

    // The cursor of a long text blinks at Qt's flash time: its pixels come and go.
    void cursorBlinks() {
        QStyleHints* hints = QGuiApplication::styleHints();
        hints->setCursorFlashTime(200);
        const auto steady = qScopeGuard([hints] { hints->setCursorFlashTime(0); });
        LongLineEdit* field = fields_->field;
        Prepare(field, fields_->elsewhere, Names(100'000), End, 0, 0, true);
        QVERIFY(field->PaintsVisiblePart());
        const QImage on = field->grab().toImage();
        QTRY_VERIFY_WITH_TIMEOUT(field->grab().toImage() != on, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(field->grab().toImage() == on, 2000);
    }

    void clickPutsTheCursorAsInAPlainLineEdit_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cursor");  // before the click
        QTest::addColumn<int>("x");
        QTest::addColumn<Script>("script");
        QTest::newRow("left edge, text scrolled") << 100'000 << 50'003 << 5 << Latin;
        QTest::newRow("inside, text scrolled") << 100'000 << 50'003 << 100 << Latin;
        QTest::newRow("right edge, text scrolled") << 100'000 << 50'003 << 449 << Latin;
        QTest::newRow("text at its end") << 100'000 << End << 200 << Latin;
        QTest::newRow("past QLineEdit's line") << Huge << End << 200 << Latin;
        QTest::newRow("short text") << Short << 2'000 << 200 << Latin;
        // Right-to-left words and characters from other faces on show.
        const int mixedMiddle = 20 * MixedUnit.size() + 2;
        for (const int x : {5, 100, 200, 300, 449}) {
            QTest::addRow("mixed scripts at %d, text scrolled", x)
                << 20'000 << mixedMiddle << x << Mixed;
            QTest::addRow("mixed scripts at %d, text at its end", x) << 20'000 << End << x << Mixed;
        }
    }
    void clickPutsTheCursorAsInAPlainLineEdit() {
        QFETCH(int, length);
        QFETCH(int, cursor);
        QFETCH(int, x);
        QFETCH(Script, script);
        const QString text = Text(script, length);
        int positions[2] = {};
        QLineEdit* const edits[] = {fields_->plain, fields_->field};
        for (int i = 0; i < 2; ++i) {
            Prepare(edits[i], fields_->elsewhere, text, cursor, 0, 0, true);
            QTest::mouseClick(edits[i], Qt::LeftButton, {}, QPoint(x, edits[i]->height() / 2));
            QApplication::processEvents();
            positions[i] = edits[i]->cursorPosition();
        }
        QCOMPARE(positions[1], positions[0]);
    }

    void dropPutsTextAsInAPlainLineEdit_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cursor");  // before the drop
        QTest::addColumn<int>("x");
        QTest::newRow("left edge, text scrolled") << 100'000 << 50'003 << 5;
        QTest::newRow("inside, text scrolled") << 100'000 << 50'003 << 200;
        QTest::newRow("text at its end") << 100'000 << End << 300;
        QTest::newRow("short text") << Short << 2'000 << 200;
    }
    void dropPutsTextAsInAPlainLineEdit() {
        QFETCH(int, length);
        QFETCH(int, cursor);
        QFETCH(int, x);
        const QString text = Names(length);
        QString results[2];
        QLineEdit* const edits[] = {fields_->plain, fields_->field};
        for (int i = 0; i < 2; ++i) {
            Prepare(edits[i], fields_->elsewhere, text, cursor, 0, 0, true);
            QMimeData dragged;
            dragged.setText(QStringLiteral("XYZ"));
            const QPoint at(x, edits[i]->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(edits[i], &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(edits[i], &move);
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(edits[i], &drop);
            QVERIFY(drop.isAccepted());
            results[i] = edits[i]->text();
        }
        QCOMPARE(results[1], results[0]);
        QCOMPARE(results[0].size(), length + 3);
    }
};

ORVANE_GUI_TEST_MAIN(LongLineEditTest)
#include "long_line_edit_test.moc"
