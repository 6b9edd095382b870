/*
 * Feeds synthetic keyboard and mouse events to the X server over one Xlib connection, opened by
 * the constructor and held until destruction. Key presses go from enum value to keysym to keycode
 * before they are queued, and both kinds of input end in a flush.
 */
#include "x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>

namespace orvane::bench {

struct XInput::Connection {
    Display* display;
};

namespace {

KeySym SymbolOf(XInput::Key key) {
    switch (key) {
        case XInput::Key::A:
            return XK_a;
        case XInput::Key::B:
            return XK_b;
        case XInput::Key::E:
            return XK_e;
        case XInput::Key::K:
            return XK_k;
        case XInput::Key::P:
            return XK_p;
        case XInput::Key::BackSpace:
            return XK_BackSpace;
        case XInput::Key::Insert:
            return XK_Insert;
        case XInput::Key::Control:
            return XK_Control_L;
        case XInput::Key::Shift:
            return XK_Shift_L;
    }
    // Reached only by a value without a case, so a new Key needs its own line above.
    return NoSymbol;
}

}  // namespace

XInput::XInput() : connection_(std::make_unique<Connection>(Connection{XOpenDisplay(nullptr)})) {
    int event = 0, error = 0, major = 0, minor = 0;
    // The null test comes first because the extension query needs an open display.
    if (connection_->display == nullptr ||
        !XTestQueryExtension(connection_->display, &event, &error, &major, &minor)) {
        std::fprintf(stderr,
                     "needs an X display with the XTEST extension (run it under xvfb-run)\n");
        std::exit(1);
    }
}

XInput::~XInput() {
    XCloseDisplay(connection_->display);
}

void XInput::Press(Key key, std::initializer_list<Key> modifiers) {
    Display* const display = connection_->display;
    const auto send = [&](Key k, bool down) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, SymbolOf(k)), down ? True : False, 0);
    };
    for (const Key modifier : modifiers) {
        send(modifier, true);
    }
    send(key, true);
    send(key, false);
    // With {Control, Shift} and K, K goes up first, then Shift, then Control.
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) {
        send(*it, false);
    }
    // Pushes out Xlib's buffered requests without waiting for the server to handle them.
    XFlush(display);
}

void XInput::Click(int x, int y) {
    Display* const display = connection_->display;
    // Button events carry no position, so the pointer moves first; -1 means its current screen.
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

}  // namespace orvane::bench
