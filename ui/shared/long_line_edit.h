// Orvane: a line edit that stays quick with a text of a million characters.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QString>
#include <functional>

class QDropEvent;
class QMouseEvent;

// A QLineEdit that paints a long text from its visible part only. Qt 6.4's QLineEdit shapes the
// whole text again on every paint, each cursor blink included, which takes most of a second
// for a million characters (and a frame's time for some thousands in scripts that take other
// faces). Above LongText characters this widget paints the frame, the visible characters, the
// selection and the cursor itself, at the places QLineEdit would paint them, right-to-left words
// and characters from other faces among them; shorter texts, texts with explicit directional
// formatting, and texts while an input method composes, QLineEdit paints itself. The name
// field and the result fields, which hold as many characters as the name, are such line edits.
class LongLineEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int LongText = 5'000;

    explicit LongLineEdit(QWidget* parent = nullptr);

    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Whether a paint now would paint the visible part itself rather than leave it to QLineEdit.
    bool PaintsVisiblePart();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the painting of a text depends on.
    struct TextTraits {
        bool rightToLeft = false;            // characters of right-to-left scripts
        bool embeddings = false;             // explicit directional formatting characters
        qsizetype longestWithoutStrong = 0;  // characters between strong left-to-right ones
        int height = 0;  // of the bounding box of its characters in the field's font
    };
    TextTraits TextTraitsOf(const QString& text) const;
    void PaintVisiblePart();
    void RestartBlink();
    // Hands `event` to QLineEdit moved by the difference between the scroll offset painted here
    // and the one QLineEdit last painted with, which it maps the mouse with.
    void ForwardMouse(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler);

    // How far right of QLineEdit's own scroll offset this widget has scrolled the text: QLineEdit
    // keeps the offset of its last paint, and maps mouse positions and the cursor rectangle by it.
    int shift_ = 0;
    bool cursorShown_ = false;  // the focus, or text selected, shows the cursor
    bool blinkOn_ = true;
    bool composing_ = false;  // an input method's preedit text is on show
    QBasicTimer blink_;
    // The last text checked, and its traits.
    QString checkedText_;
    TextTraits checkedTraits_;
};
