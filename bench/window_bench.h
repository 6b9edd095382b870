// Orvane's window benchmarks: timing, and the long names they type into the name field.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QLatin1String>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>

#include "bench_runs.h"

namespace orvane::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), what);
    std::exit(1);
}

// Runs the event loop until `done`, or fails the benchmark after a minute.
inline void Until(const std::function<bool()>& done, const char* what) {
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (!done()) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (Clock::now() > deadline) {
            Fail(what);
        }
    }
}

// When the widgets it watches last got a paint event.
class PaintWatch : public QObject {
public:
    void Watch(QWidget* window) {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
    }
    Clock::time_point last;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            last = Clock::now();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The window active, as keys through the X server need it.
inline void Activate(QWidget* window) {
    window->raise();
    window->activateWindow();
    Until([&] { return window->isActiveWindow(); }, "a window did not become active");
}

inline constexpr const char* NameWords[] = {"JOHN",   "JACOB",     "SMITH",      "MARY", "ANNE",
                                            "O'NEIL", "ELIZABETH", "VANDERBILT", "NG"};

// "FIRST MIDDLE LAST" names one after another, `count` words of them, each followed by a space.
inline QString NameOfWords(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1String(NameWords[i % std::size(NameWords)]) + u' ';
    }
    return text;
}

// The same names cut to `length` characters.
inline QString Names(int length) {
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += QLatin1String(NameWords[i % std::size(NameWords)]) + u' ';
    }
    text.truncate(length);
    return text;
}

}  // namespace orvane::bench
