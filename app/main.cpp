// Orvane: program start-up.
#include <QApplication>
#include <cstdio>
#include <exception>

#include "orvane/version.h"
#include "program.h"
#include "shared/error_report.h"

namespace {

// Qt's own message for a missing display is an abort with a platform plugin error; say plainly
// what is missing instead. Only X11 and Wayland systems can be without one: Windows and macOS
// always have their own.
bool HasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs(
            "orvane: there is no display to show the window on (DISPLAY is not set).\n"
            "Start it from a desktop session, or without a screen under a virtual one:\n"
            "    xvfb-run -a orvane\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // The application name, not a display name that would be appended to every window title.
    QApplication::setApplicationName(orvane::ui::ApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    // Ties the window to its desktop entry (and so to its icon) where the platform asks.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));

    try {
        Program program;
        program.fMain.show();
        app.exec();  // until the main window is closed
        return 0;
    } catch (const std::exception& error) {
        orvane::ui::ShowErrorBox(orvane::ui::ErrorReportText(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        orvane::ui::ShowErrorBox(QStringLiteral("Orvane could not start."));
    }
    return 1;
}
