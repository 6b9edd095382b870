/*
 * Works out which character a key press types and offers it to a handler before the watched object
 * gets the event. Other events, and presses that type nothing, pass straight on.
 */
#include "key_filter.h"

#include <QKeyEvent>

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
    // Tested before the event's text, so Ctrl+C gives 3 even when the platform attaches no text.
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QChar(static_cast<char16_t>(key - Qt::Key_A + 1));
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text.front();
}

KeyPressFilter::KeyPressFilter(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (const std::optional<QChar> typed = TypedCharacter(*static_cast<QKeyEvent*>(event))) {
            // The handler changes a copy: code 0 discards the press, while any other replacement
            // leaves the event as it was.
            QChar key = *typed;
            handler_(key);
            if (key.unicode() == 0) {
                return true;  // discarded: the field never sees the key
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvane::ui
