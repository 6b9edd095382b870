// Orvane: a key-press handler that can discard a typed character before a field takes it.
#pragma once

#include <QChar>
#include <QObject>
#include <functional>
#include <optional>

class QKeyEvent;

namespace orvane::ui {

// The character that a key press types, as a field's key-press handler sees it: Ctrl with a
// letter types the control character of that letter (Ctrl+V is code 22), whatever text the
// platform attaches to the event; keys that type nothing (arrows, Delete, Home, function keys,
// and Tab, which moves the focus) give nothing.
std::optional<QChar> TypedCharacter(const QKeyEvent& event);

// Calls `handler` with every character typed into the watched field; a handler that sets the
// character to code 0 discards the key press, which the field then never sees. Text pasted into
// the field does not come through here.
class KeyPressFilter : public QObject {
public:
    using Handler = std::function<void(QChar& key)>;
    KeyPressFilter(Handler handler, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

}  // namespace orvane::ui
