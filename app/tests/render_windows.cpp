// Renders the windows, as they look after start-up, to PNG files: for looking at them without a
// display, and for the README's screenshot. The People window shows a few people from a book in
// a temporary folder. Usage: orvane_render_windows [FOLDER]
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "about/about_window.h"
#include "main/main_window.h"
#include "orvane/book/book.h"
#include "people/people_window.h"
#include "profile/profile_window.h"
#include "window_requests.h"

namespace {

// A book of a few people at `path`, kept an hour apart from 2025-01-05 10:00 UTC.
bool MakeBook(const std::filesystem::path& path) {
    std::int64_t now = 1736071200;
    auto opened = orvane::book::Book::Open(path, true, [&now] { return now; });
    if (!opened) {
        return false;
    }
    orvane::book::Book book = std::move(opened).value();
    const orvane::book::Entry people[] = {
        {"JOHN SMITH", "Johnny", orvane::Date{1984, 12, 14}, ""},
        {"Zoë Dupont", "", orvane::Date{1984, 2, 29}, ""},
        {"ANN LEE", "", orvane::Date{1990, 5, 17}, ""},
        {"Щукина Анна", "Аня", std::nullopt, ""},
    };
    for (const auto& entry : people) {
        if (!book.Keep(entry, {true, true})) {
            return false;
        }
        now += 3600;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTemporaryDir bookFolder;
    const std::filesystem::path book =
        QFile::encodeName(bookFolder.filePath(QStringLiteral("people.sqlite"))).toStdString();
    if (!folder.mkpath(QStringLiteral(".")) || !bookFolder.isValid() || !MakeBook(book)) {
        return 1;
    }
    orvane::ui::Surroundings surroundings;
    surroundings.bookPath = [book] { return std::optional(book); };
    TfMain fMain(surroundings);
    TfAbout fAbout;
    orvane::ui::ShowProfileOnRequest(fMain);
    fMain.show();
    fAbout.Present();
    auto* pages = fMain.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    bool ok = fMain.grab().save(folder.filePath(QStringLiteral("main-birthdate.png")));
    pages->setCurrentIndex(0);
    ok = fMain.grab().save(folder.filePath(QStringLiteral("main-name.png"))) && ok;
    ok = fAbout.grab().save(folder.filePath(QStringLiteral("about.png"))) && ok;

    fMain.findChild<QAction*>(QStringLiteral("NumerologyProfile1"))->trigger();
    auto* profile = fMain.findChild<orvane::ui::ProfileWindow*>();
    profile->findChild<QPushButton*>(QStringLiteral("PeopleButton"))->click();
    auto* people = fMain.findChild<orvane::ui::PeopleWindow*>();
    ok = people != nullptr && people->grab().save(folder.filePath(QStringLiteral("people.png"))) &&
         ok;
    return ok ? 0 : 1;
}
