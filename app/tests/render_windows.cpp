// Renders both windows, as they look after start-up, to PNG files: for looking at them without a
// display, and for the README's screenshot. Usage: orvane_render_windows [FOLDER]
#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include "about/about_window.h"
#include "main/main_window.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!folder.mkpath(QStringLiteral("."))) {
        return 1;
    }
    TfMain fMain;
    TfAbout fAbout;
    fMain.show();
    fAbout.Present();
    auto* pages = fMain.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    bool ok = fMain.grab().save(folder.filePath(QStringLiteral("main-birthdate.png")));
    pages->setCurrentIndex(0);
    ok = fMain.grab().save(folder.filePath(QStringLiteral("main-name.png"))) && ok;
    ok = fAbout.grab().save(folder.filePath(QStringLiteral("about.png"))) && ok;
    return ok ? 0 : 1;
}
