// Orvane's benchmarks: keys and clicks sent through the X server (XTest), as a user's keyboard
// and mouse give them. Apart from the Qt code that uses it, as Xlib's macros clash with Qt.
#pragma once

#include <initializer_list>
#include <memory>

namespace orvane::bench {

class XInput {
public:
    enum class Key { A, B, E, K, P, BackSpace, Insert, Control, Shift };

    // Connects to the display in DISPLAY; ends the program with a message when it cannot, or
    // when the display lacks XTEST.
    XInput();
    ~XInput();

    // Presses the modifiers, then the key, and lets them go in the opposite order.
    void Press(Key key, std::initializer_list<Key> modifiers = {});
    // A left click at (x, y) on the screen.
    void Click(int x, int y);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace orvane::bench
