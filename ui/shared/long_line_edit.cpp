#include "shared/long_line_edit.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <utility>

namespace {

// QLineEdit's space between the contents rectangle and the text, left and right.
constexpr int HorizontalMargin = 2;
// QLineEdit's cursor rectangle starts this far left of the cursor.
constexpr int CursorRectLead = 5;
// An x past the end of QLineEdit's line whatever its scroll offset, and within the pixels that
// Qt's text positions hold (64ths of a pixel in 32 bits).
constexpr int PastLineEnd = 1 << 24;
// The widest line Qt lays out, in pixels.
constexpr qint64 WidestLine = (1 << 23) - 1;

// A slice of a text that starts and ends with a strong left-to-right character has its levels
// and its runs' order as the same characters have in the whole line: the line's direction is
// left to right, and no embedding runs across the slice's ends. A text with right-to-left runs
// is painted here when no more characters than this stand between two such characters, so that
// a slice's ends move at most this far to find them.
constexpr qsizetype StrongSearch = 2'000;

bool StrongLeftToRight(QChar c) {
    return !c.isSurrogate() && c.direction() == QChar::DirL;
}

}  // namespace

// One pass over the text: its directions, and its distinct characters, whose bounding box is
// the whole text's (QLineEdit centres the text by it) but for the rare glyph that a character
// takes only beside certain neighbours.
LongLineEdit::TextTraits LongLineEdit::TextTraitsOf(const QString& text) const {
    TextTraits traits;
    bool ascii[128] = {};
    QSet<char32_t> others;
    qsizetype lastStrong = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (StrongLeftToRight(text.at(i))) {
            traits.longestWithoutStrong = std::max(traits.longestWithoutStrong, i - lastStrong - 1);
            lastStrong = i;
        }
        char32_t c = text.at(i).unicode();
        if (c < 128) {
            ascii[c] = true;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        switch (QChar::direction(c)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
                traits.rightToLeft = true;
                break;
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                traits.embeddings = true;
                break;
            default:
                break;
        }
        others.insert(c);
    }
    traits.longestWithoutStrong =
        std::max(traits.longestWithoutStrong, text.size() - lastStrong - 1);
    QString distinct;
    for (char16_t c = 0; c < 128; ++c) {
        if (ascii[c]) {
            distinct += QChar(c);
        }
    }
    for (const char32_t c : others) {
        distinct += QString::fromUcs4(&c, 1);
    }
    traits.height = fontMetrics().boundingRect(distinct).height();
    return traits;
}

LongLineEdit::LongLineEdit(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit repaints only where it believes the cursor to be, by its own scroll offset: the
    // whole field is repainted instead, which costs a short text nothing and spares asking, at
    // every change, whether the text is painted from its visible part.
    connect(this, &QLineEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        // As QLineEdit: with text selected the style says whether the cursor shows, focus or not.
        if (!composing_) {
            QStyleOptionFrame option;
            initStyleOption(&option);
            cursorShown_ =
                hasSelectedText()
                    ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this) != 0
                    : hasFocus();
        }
        update();
    });
}

bool LongLineEdit::PaintsVisiblePart() {
    const QString shown = displayText();
    if (shown.size() <= LongText || composing_ || echoMode() != Normal || !inputMask().isEmpty() ||
        layoutDirection() != Qt::LeftToRight || alignment() != (Qt::AlignLeft | Qt::AlignVCenter)) {
        return false;
    }
    if (shown.constData() != checkedText_.constData() || shown.size() != checkedText_.size()) {
        checkedText_ = shown;
        checkedTraits_ = TextTraitsOf(shown);
    }
    if (checkedTraits_.embeddings) {
        return false;
    }
    // The end of a line with right-to-left runs is not where the text's last character is
    // painted: such a text is painted here only when QLineEdit's line surely holds it whole.
    if (checkedTraits_.rightToLeft) {
        return checkedTraits_.longestWithoutStrong < StrongSearch &&
               shown.size() * 2 * fontMetrics().maxWidth() < WidestLine;
    }
    // A selection across the end of QLineEdit's line (see PaintVisiblePart()) leaves the line's
    // last character unhighlighted in QLineEdit.
    return !hasSelectedText() || selectionEnd() <= cursorPositionAt(QPoint(PastLineEnd, 0));
}

void LongLineEdit::PaintVisiblePart() {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()
                        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                        .marginsRemoved(textMargins());
    const QFontMetrics fm = fontMetrics();
    // QLineEdit centres the text's bounding box, or the font's height when that is taller.
    const int top = r.y() + (r.height() - std::max(checkedTraits_.height, fm.height()) + 1) / 2;
    const QRect lineRect(r.x() + HorizontalMargin, top, r.width() - 2 * HorizontalMargin,
                         fm.height());
    const int y = lineRect.center().y();

    // Positions along QLineEdit's line of the whole text, less the scroll offset QLineEdit last
    // painted with: known exactly for the cursor, and for every x through cursorPositionAt().
    const auto positionAt = [&](int x) { return cursorPositionAt(QPoint(x + lineRect.x(), y)); };
    // QLineEdit's line ends where its width would pass Qt's largest text width, 8,388,607
    // pixels, about a million characters: QLineEdit shows no character after that, and puts a
    // cursor beyond it at the line's end.
    const QString shown = displayText();
    const int lineEnd =
        checkedTraits_.rightToLeft ? static_cast<int>(shown.size()) : positionAt(PastLineEnd);
    const int cursor = std::min(cursorPosition(), lineEnd);
    const int cursorX = cursorRect().x() + CursorRectLead - lineRect.x();

    // The characters within a field's width either side of the cursor, and a few more so that
    // the characters on show are shaped with their neighbours.
    const int reach = lineRect.width() + 4 * fm.maxWidth();
    constexpr int Spare = 8;
    int from = std::max(0, std::min(positionAt(cursorX - reach), cursor) - Spare);
    int to = std::min(lineEnd, std::max(positionAt(cursorX + reach), cursor) + Spare);
    if (from > 0 && shown.at(from).isLowSurrogate()) {
        --from;
    }
    if (to < lineEnd && shown.at(to).isLowSurrogate()) {
        ++to;
    }
    if (checkedTraits_.rightToLeft) {
        // To the nearest strong left-to-right characters, no further than StrongSearch.
        while (from > 0 && !StrongLeftToRight(shown.at(from))) {
            --from;
        }
        while (to < lineEnd && !StrongLeftToRight(shown.at(to - 1))) {
            ++to;
        }
    }

    // Laid out as QLineEdit lays out its text.
    QTextLayout slice(shown.mid(from, to - from), font());
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    slice.setTextOption(option);
    slice.beginLayout();
    QTextLine line = slice.createLine();
    slice.endLayout();

    // QLineEdit's horizontal scrolling, in the same coordinates: the cursor stays in view, and
    // the text's end does not leave room on the right while the text is wider than the field.
    const qreal cursorInSlice = line.cursorToX(cursor - from);
    const bool startKnown = from == 0;
    const bool endKnown = to == lineEnd;
    const int start = cursorX - qRound(cursorInSlice);
    const int widthUsed = qRound(cursorX + line.naturalTextWidth() - cursorInSlice) + 1;
    const int width = lineRect.width();
    int scroll = shift_;
    if (startKnown && endKnown && widthUsed - start <= width) {
        scroll = start;
    } else if (cursorX - scroll >= width) {
        scroll = cursorX - width + 1;
    } else if (cursorX - scroll < 0 && (!endKnown || scroll < widthUsed)) {
        scroll = cursorX;
    } else if (endKnown && widthUsed - scroll < width) {
        scroll = widthUsed - width + 1;
    } else if (startKnown) {
        scroll = std::max(start, scroll);
    }
    shift_ = scroll;

    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(r);
    const QPalette pal = palette();
    painter.setPen(pal.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const int first = std::max(selectionStart(), from);
        const int end = std::min(selectionEnd(), to);
        if (first < end) {
            QTextLayout::FormatRange selection;
            selection.start = first - from;
            selection.length = end - first;
            selection.format.setBackground(pal.brush(QPalette::Highlight));
            selection.format.setForeground(pal.brush(QPalette::HighlightedText));
            selections.append(selection);
        }
    }
    // On QLineEdit's baseline, the font's ascent below the top, whatever faces the slice takes.
    const QPointF origin(lineRect.x() + cursorX - scroll - cursorInSlice,
                         top + fm.ascent() - line.ascent());
    slice.draw(&painter, origin, selections, r);
    if (cursorShown_ && blinkOn_ && !isReadOnly()) {
        slice.drawCursor(&painter, origin, cursor - from,
                         style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
    }
}

void LongLineEdit::paintEvent(QPaintEvent* event) {
    if (PaintsVisiblePart()) {
        PaintVisiblePart();
        return;
    }
    QLineEdit::paintEvent(event);
    shift_ = 0;  // QLineEdit's own scroll offset is the one on show
}

void LongLineEdit::RestartBlink() {
    // As QLineEdit's cursor: on at once, then every half flash time on or off.
    blinkOn_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2) {
        blink_.start(flashTime / 2, this);
    } else {
        blink_.stop();
    }
}

void LongLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    cursorShown_ = true;
    if (!isReadOnly()) {
        RestartBlink();
    }
}

void LongLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    cursorShown_ = false;
    blink_.stop();
    blinkOn_ = true;  // QLineEdit's cursor is on while it does not blink
    update();
}

void LongLineEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    if (event->isAccepted() && cursorShown_ && !isReadOnly()) {
        RestartBlink();
        update();
    }
}

void LongLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    composing_ = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
}

void LongLineEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    blinkOn_ = !blinkOn_;
    if (PaintsVisiblePart()) {
        update();
    }
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    QVariant value = QLineEdit::inputMethodQuery(query);
    if (shift_ != 0 && (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)) {
        value = value.toRectF().translated(-shift_, 0);
    }
    return value;
}

void LongLineEdit::ForwardMouse(QMouseEvent* event,
                                const std::function<void(QMouseEvent*)>& handler) {
    if (shift_ == 0) {
        handler(event);
        return;
    }
    const QPointF by(shift_, 0);
    QMouseEvent moved(event->type(), event->position() + by, event->scenePosition() + by,
                      event->globalPosition() + by, event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    moved.setTimestamp(event->timestamp());
    handler(&moved);
    event->setAccepted(moved.isAccepted());
}

void LongLineEdit::mousePressEvent(QMouseEvent* event) {
    ForwardMouse(event, [this](QMouseEvent* e) { QLineEdit::mousePressEvent(e); });
}

void LongLineEdit::mouseMoveEvent(QMouseEvent* event) {
    ForwardMouse(event, [this](QMouseEvent* e) { QLineEdit::mouseMoveEvent(e); });
}

void LongLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    ForwardMouse(event, [this](QMouseEvent* e) { QLineEdit::mouseReleaseEvent(e); });
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    ForwardMouse(event, [this](QMouseEvent* e) { QLineEdit::mouseDoubleClickEvent(e); });
}

// Dragged text goes where QLineEdit maps the pointer, which is moved as for a click.
void LongLineEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (shift_ == 0) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    QDragMoveEvent moved(event->position().toPoint() + QPoint(shift_, 0), event->possibleActions(),
                         event->mimeData(), event->buttons(), event->modifiers());
    moved.setDropAction(event->dropAction());
    QLineEdit::dragMoveEvent(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}

void LongLineEdit::dropEvent(QDropEvent* event) {
    if (shift_ == 0) {
        QLineEdit::dropEvent(event);
        return;
    }
    QDropEvent moved(event->position() + QPointF(shift_, 0), event->possibleActions(),
                     event->mimeData(), event->buttons(), event->modifiers());
    moved.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}
