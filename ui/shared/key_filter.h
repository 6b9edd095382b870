// Orvane: a key-press handler that can discard a typed character before a field takes it.
#pragma once

#include <QChar>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace orvane::ui {

// The character that a key press types, as a field's key-press handler sees it: Ctrl with a
// letter types the control character of that letter (Ctrl+V is code 22), whatever text the
// platform attaches to the event; keys that type nothing (arrows, Delete, Home, function keys,
// and Tab, which moves the focus) give nothing.
std::optional<QChar> TypedCharacter(const QKeyEvent& event);

// What the Backspace key types, which the fields' handlers always let through.
inline constexpr QChar Backspace{u'\b'};

// Calls `handler` with every character typed into `field`, with the field's text as it is
// before that character takes effect; a handler that sets the character to code 0 discards it,
// and the field never sees it. Characters typed through an input method (after a dead key or
// the compose key, or picked from its candidates) come one at a time as well, each with the text
// as the characters before it in the same commit have left it. Text pasted into the field does
// not come through here.
class KeyPressFilter : public QObject {
public:
    using Handler = std::function<void(const QString& text, QChar& key)>;
    KeyPressFilter(QLineEdit* field, Handler handler);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DiscardKey(const QKeyEvent& event);
    bool DiscardCommit(QInputMethodEvent& event);

    QLineEdit* field_;
    Handler handler_;
};

}  // namespace orvane::ui
