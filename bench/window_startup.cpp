// Start-up as the user meets it: from starting a program's process to its window being mapped on
// the X display, for Orvane against an empty window built the same way (the floor), alternately,
// in the same run. Runs each program on the display in DISPLAY, through a launcher if given (Wine
// for the Windows build), and ends each run by terminating the process.
//
//   orvane_window_startup [--runs N] [--via LAUNCHER] FLOOR_TITLE FLOOR_PROGRAM TITLE PROGRAM
//
// Needs a display without a window manager (xvfb-run gives one), so that a program's window is a
// child of the root window and its mapping is seen there. The first run of each is a warm-up and
// not counted: it loads what the system caches (and, under Wine, starts the Wine server).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_runs.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string title;
    std::string path;
    std::vector<double> milliseconds;
};

bool HasTitle(Display* display, Window window, const std::string& title) {
    XTextProperty name{};
    if (XGetWMName(display, window, &name) == 0 || name.value == nullptr) {
        return false;
    }
    const bool same = title == reinterpret_cast<const char*>(name.value);
    XFree(name.value);
    return same;
}

// Starts the program and waits until a window with its title is mapped; gives the time taken,
// or a negative number when the program ended first or nothing came within a minute.
double TimeToWindow(Display* display, const std::string& launcher, const Program& program) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // forget what earlier runs left
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // What the programs say (Qt's and Wine's notes) is not the measurement's business.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (launcher.empty()) {
            execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        } else {
            execl(launcher.c_str(), launcher.c_str(), program.path.c_str(),
                  static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    double result = -1;
    const int connection = ConnectionNumber(display);
    while (Clock::now() - start < std::chrono::minutes(1)) {
        if (XPending(display) == 0) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                return -1;
            }
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(connection, &readable);
            timeval wait{0, 100'000};
            select(connection + 1, &readable, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        Window mapped = 0;
        if (event.type == MapNotify) {
            mapped = event.xmap.window;
            // Titles set after mapping are seen as property changes.
            XSelectInput(display, mapped, PropertyChangeMask);
        } else if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME) {
            mapped = event.xproperty.window;
        }
        if (mapped != 0 && HasTitle(display, mapped, program.title)) {
            result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    std::string launcher;
    int i = 1;
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--via") == 0) {
            launcher = argv[i + 1];
        }
    }
    if (argc - i != 4 || runs < 1) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--via LAUNCHER] FLOOR_TITLE FLOOR_PROGRAM TITLE "
                     "PROGRAM\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display (run it under xvfb-run -a)\n", argv[0]);
        return 1;
    }
    Program programs[] = {{argv[i], argv[i + 1], {}}, {argv[i + 2], argv[i + 3], {}}};
    for (int run = 0; run <= runs; ++run) {
        for (Program& program : programs) {
            const double ms = TimeToWindow(display, launcher, program);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no window titled \"%s\" from %s\n", argv[0],
                             program.title.c_str(), program.path.c_str());
                return 1;
            }
            if (run > 0) {
                program.milliseconds.push_back(ms);
            }
        }
    }
    const double floor = orvane::bench::Median(programs[0].milliseconds);
    const double measured = orvane::bench::Median(programs[1].milliseconds);
    std::printf("Start to window mapped%s%s (medians of %d runs):\n",
                launcher.empty() ? "" : ", via ", launcher.c_str(), runs);
    std::printf("  %-14s %8.1f ms  (floor)\n", programs[0].title.c_str(), floor);
    std::printf("  %-14s %8.1f ms  = %.2fx the floor\n", programs[1].title.c_str(), measured,
                measured / floor);
    XCloseDisplay(display);
    return 0;
}
