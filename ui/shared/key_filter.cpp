#include "shared/key_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace orvane::ui {

std::optional<QChar> TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return std::nullopt;  // the platform attaches text to these, yet they type nothing
        default:
            break;
    }
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QChar(static_cast<char16_t>(key - Qt::Key_A + 1));
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text.front();
}

KeyPressFilter::KeyPressFilter(QLineEdit* field, Handler handler)
    : QObject(field), field_(field), handler_(std::move(handler)) {
    field->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (event->type() == QEvent::KeyPress) {
            return DiscardKey(*static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::InputMethod) {
            return DiscardCommit(*static_cast<QInputMethodEvent*>(event));
        }
    }
    return QObject::eventFilter(watched, event);
}

bool KeyPressFilter::DiscardKey(const QKeyEvent& event) {
    const std::optional<QChar> typed = TypedCharacter(event);
    if (!typed) {
        return false;
    }
    QChar key = *typed;
    handler_(field_->text(), key);
    return key.unicode() == 0;
}

bool KeyPressFilter::DiscardCommit(QInputMethodEvent& event) {
    const QString commit = event.commitString();
    if (commit.isEmpty()) {
        return false;  // only a preedit or a replacement: nothing is typed yet
    }
    // The line edit takes a commit by removing the selection, then the replaced text around the
    // cursor, and putting the commit where the cursor then is. The first character sees the text
    // as a key press would (the selection still in it); every later one sees the text with the
    // characters kept so far already in their place.
    QString rest = field_->text();
    qsizetype at = field_->cursorPosition();
    if (field_->hasSelectedText()) {
        at = field_->selectionStart();
        rest.remove(at, field_->selectedText().size());
    }
    at = std::clamp<qsizetype>(at + event.replacementStart(), 0, rest.size());
    rest.remove(at, event.replacementLength());

    QString kept;
    for (qsizetype i = 0; i < commit.size();) {
        // A character beyond the 16-bit range is kept or dropped whole; the handler sees its
        // first half, as it would for a key press that typed it.
        const qsizetype length = commit.at(i).isHighSurrogate() && i + 1 < commit.size() ? 2 : 1;
        QChar key = commit.at(i);
        handler_(kept.isEmpty() ? field_->text() : QString(rest).insert(at, kept), key);
        if (key.unicode() != 0) {
            kept += commit.mid(i, length);
        }
        i += length;
    }
    if (kept.size() == commit.size()) {
        return false;
    }
    if (kept.isEmpty() && event.preeditString().isEmpty() && event.replacementLength() == 0) {
        return true;  // nothing left for the field to do
    }
    event.setCommitString(kept, event.replacementStart(), event.replacementLength());
    return false;
}

}  // namespace orvane::ui
