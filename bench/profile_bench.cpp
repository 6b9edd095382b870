// The profile window's costs as a user meets them, in the real window on a real X display
// (xvfb-run), with keys and clicks sent through the X server (XTest), each beside its floor
// measured in the same run:
//   - a letter typed at the end of a 100-character and of a 1.3-million-character name, until the
//     main window's results and the open profile (with a birth date: the whole reading) have
//     painted; floor: the same keystroke with
//     the profile window closed (goals: at most 1.2 times the floor, and 10 % more for the long
//     name); and the same again with a second person beside the first, for what comparing the
//     two adds to a key;
//   - the profile window opened by its key, until its first paint; floor: an empty window of the
//     same size opened by a key in the same way (goal: 100 ms);
//   - "Save as PDF..." clicked, until the report is in its file; floor: a button that writes an
//     empty one-page PDF through the same save (goal: 300 ms).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" orvane_profile_bench [--runs N]
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "main/main_window.h"
#include "shared/save_file.h"
#include "window_bench.h"
#include "window_requests.h"
#include "x_input.h"

namespace {

using orvane::bench::XInput;
using Key = XInput::Key;
using orvane::bench::Activate;
using orvane::bench::Clock;
using orvane::bench::Fail;
using orvane::bench::Median;
using orvane::bench::Milliseconds;
using orvane::bench::Names;
using orvane::bench::PaintWatch;
using orvane::bench::Until;

QWidget* ProfileWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("ProfileWindow")) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::max(3, std::atoi(argv[i + 1]));
        }
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    XInput input;
    QTemporaryDir folder;
    const QString reportPath = QDir(folder.path()).filePath(QStringLiteral("profile.pdf"));

    orvane::ui::Surroundings surroundings;
    surroundings.choosePdfFile = [&](QWidget*, const QString&) -> std::optional<QString> {
        return reportPath;
    };
    surroundings.reportError = [](const QString& text) { Fail(qPrintable(text)); };
    // The profile window looks each name up in the book of people: a book of its own, empty.
    surroundings.bookPath = [&folder] {
        return std::optional(std::filesystem::path(
            QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("people.sqlite")))
                .toStdString()));
    };
    TfMain window(surroundings);
    orvane::ui::ShowProfileOnRequest(window);
    window.show();
    Activate(&window);
    window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("EditName"));
    PaintWatch mainPaints, profilePaints;
    mainPaints.Watch(window.findChild<QLineEdit*>(QStringLiteral("EditFinalDigit")));

    // The floors of opening and saving: an empty window, and a button that saves an empty PDF.
    QWidget empty;
    QWidget floorButtons;
    auto* emptyPdf = new QPushButton(QStringLiteral("Empty PDF"), &floorButtons);
    new QVBoxLayout(&floorButtons);
    floorButtons.layout()->addWidget(emptyPdf);
    QObject::connect(emptyPdf, &QPushButton::clicked, [&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);  // one empty page
        }
        if (orvane::ui::SaveFileReplacing(reportPath, buffer.data())) {
            Fail("the empty PDF was not saved");
        }
    });
    auto* openEmpty = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")), &window);
    QObject::connect(openEmpty, &QShortcut::activated, [&] { empty.show(); });

    // Opening: each run from a closed window, by its key in the main window.
    PaintWatch emptyPaints;
    emptyPaints.Watch(&empty);
    std::vector<double> openFloor, open;
    double firstFloor = 0, first = 0;  // the first opening creates the profile window
    QWidget* profile = nullptr;
    for (int run = 0; run < runs; ++run) {
        Activate(&window);
        auto start = Clock::now();
        input.Press(Key::E, {Key::Control, Key::Shift});
        Until([&] { return empty.isVisible() && emptyPaints.last > start; },
              "the empty window did not paint");
        (run == 0 ? firstFloor : openFloor.emplace_back()) = Milliseconds(Clock::now() - start);
        empty.hide();

        Activate(&window);
        start = Clock::now();
        input.Press(Key::P, {Key::Control, Key::Shift});
        Until([&] { return (profile = ProfileWindow()) != nullptr && profile->isVisible(); },
              "the profile window did not open");
        if (run == 0) {
            profilePaints.Watch(profile);
            empty.resize(profile->size());
        }
        Until([&] { return profilePaints.last > start; }, "the profile window did not paint");
        (run == 0 ? first : open.emplace_back()) = Milliseconds(Clock::now() - start);
        profile->close();
    }
    std::printf("First opening, to first paint: empty window %.2f ms, profile window %.2f ms\n",
                firstFloor, first);
    std::printf("Opening again: empty window %.2f ms, profile window %.2f ms (medians of %d)\n",
                Median(openFloor), Median(open), runs - 1);

    // The reading whole: with a birth date, so that the date numbers and the years ahead show.
    auto* born = profile->findChild<QLineEdit*>(QStringLiteral("DateEdit"));
    if (born == nullptr) {
        Fail("the profile window has no DateEdit");
    }
    born->setText(QStringLiteral("1984-12-14"));

    // Keystrokes at the end of the name, in the focused name field of the active main window.
    auto* addSecond = profile->findChild<QPushButton*>(QStringLiteral("AddSecondButton"));
    auto* removeSecond = profile->findChild<QPushButton*>(QStringLiteral("RemoveSecondButton"));
    auto* secondName = profile->findChild<QLineEdit*>(QStringLiteral("SecondNameEdit"));
    auto* secondBorn = profile->findChild<QLineEdit*>(QStringLiteral("SecondDateEdit"));
    if (addSecond == nullptr || removeSecond == nullptr || secondName == nullptr ||
        secondBorn == nullptr) {
        Fail("the profile window has no second person's controls");
    }
    enum Profile { Closed, Open, TwoPeople };
    std::printf("%12s %16s %16s %8s %16s %8s\n", "name length", "profile closed", "profile open",
                "ratio", "two people", "ratio");
    for (const int length : {100, 1'300'000}) {
        name->setText(Names(length));
        const int keyRuns = length > 1000 ? std::max(3, runs / 3) : runs;
        std::vector<double> times[3];
        for (const Profile open : {Closed, Open, TwoPeople}) {
            if (open == Closed) {
                profile->hide();
            } else {
                profile->show();
            }
            if (open == TwoPeople) {
                addSecond->click();
                secondName->setText(QStringLiteral("ANN LEE"));
                secondBorn->setText(QStringLiteral("2000-01-01"));
            }
            Activate(&window);
            name->setFocus();
            name->end(false);
            QApplication::processEvents();
            for (int run = 0; run < keyRuns; ++run) {
                const auto start = Clock::now();
                input.Press(Key::A);
                Until(
                    [&] {
                        return name->text().size() == length + 1 && mainPaints.last > start &&
                               (open == Closed || profilePaints.last > start);
                    },
                    "the keystroke did not reach the results");
                times[open].push_back(Milliseconds(Clock::now() - start));
                input.Press(Key::BackSpace);
                Until([&] { return name->text().size() == length; }, "backspace did not arrive");
                QApplication::processEvents();
            }
            if (open == TwoPeople) {
                removeSecond->click();
            }
        }
        const double closed = Median(times[Closed]), opened = Median(times[Open]),
                     two = Median(times[TwoPeople]);
        std::printf("%12d %13.3f ms %13.3f ms %7.2fx %13.3f ms %7.2fx\n", length, closed, opened,
                    opened / closed, two, two / closed);
    }

    // Save as PDF, clicked in the profile window, against the empty PDF's button.
    name->setText(QStringLiteral("JOHN SMITH"));
    profile->show();
    floorButtons.show();
    auto* save = profile->findChild<QPushButton*>(QStringLiteral("SavePdfButton"));
    if (save == nullptr) {
        Fail("the profile window has no SavePdfButton");
    }
    std::vector<double> saveFloor, saveReport;
    for (int run = 0; run < runs; ++run) {
        for (auto [button, times] : {std::pair{emptyPdf, &saveFloor}, {save, &saveReport}}) {
            QFile::remove(reportPath);
            Activate(button->window());
            const auto start = Clock::now();
            const QPoint centre = button->mapToGlobal(button->rect().center());
            input.Click(centre.x(), centre.y());
            Until([&] { return QFileInfo::exists(reportPath); }, "no PDF was written");
            times->push_back(Milliseconds(Clock::now() - start));
        }
    }
    std::printf(
        "Save as PDF, click to file: empty PDF %.2f ms, the report %.2f ms "
        "(%lld bytes; medians of %d)\n",
        Median(saveFloor), Median(saveReport), static_cast<long long>(QFileInfo(reportPath).size()),
        runs);
    return 0;
}
