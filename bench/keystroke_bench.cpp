// Cost of one keystroke in the name field of long names: one more letter typed, until the five
// result fields hold their new texts and the window has painted them; beside it, the share
// of the engine's own calculation. Also the cost of bringing the window up against an empty
// window of the same size, of pasting a name of 200,000 words, and the processor time that the
// window takes while it idles with that name in the focused field, against the floor of the
// same window idling with a short name. Goals for the long name: the paste shown within 1 s, a
// further letter within 0.5 s, and idling under 2 % of a core. Runs offscreen unless
// QT_QPA_PLATFORM says otherwise.
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "main/main_window.h"
#include "orvane/name_reduction.h"
#include "window_bench.h"

namespace {

using orvane::bench::Clock;
using orvane::bench::Median;
using orvane::bench::Milliseconds;
using orvane::bench::NameOfWords;
using orvane::bench::Names;

// Processor time of this process so far, user and system.
Clock::duration ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return std::chrono::duration_cast<Clock::duration>(time(usage.ru_utime) + time(usage.ru_stime));
}

// Runs the event loop for `seconds` with nothing to do but what the window does by itself, and
// gives the processor time it took as a percentage of one core.
double IdleShare(int seconds) {
    const auto wall = Clock::now();
    const auto cpu = ProcessorTime();
    QEventLoop loop;  // not the application's: its quit() would close the window
    QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * Milliseconds(ProcessorTime() - cpu) / Milliseconds(Clock::now() - wall);
}

void Press(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    // Start-up: the empty window first, so that both pay for what Qt loads once.
    std::vector<double> empty, orvane;
    for (int run = 0; run < 7; ++run) {
        auto start = Clock::now();
        {
            QWidget window;
            window.setFixedSize(635, 516);
            window.show();
            QApplication::processEvents();
            empty.push_back(Milliseconds(Clock::now() - start));
        }
        start = Clock::now();
        {
            TfMain window;
            window.show();
            QApplication::processEvents();
            orvane.push_back(Milliseconds(Clock::now() - start));
        }
    }
    std::printf(
        "Window up: empty 635 x 516 window %.2f ms, Orvane's main window %.2f ms "
        "(medians of 7)\n\n",
        Median(empty), Median(orvane));

    TfMain window;
    window.show();
    window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("EditName"));
    auto* lastResult = window.findChild<QLineEdit*>(QStringLiteral("EditFinalDigit"));
    name->setFocus();
    orvane::LetterTable table;
    table.FillLetters();
    table.UseChaldean();
    orvane::NameResults results;

    std::printf("%12s %14s %14s %12s\n", "name length", "keystroke ms", "engine ms",
                "engine share");
    for (const int length : {1'000, 100'000, 1'000'000}) {
        name->setText(Names(length));
        name->end(false);
        QApplication::processEvents();
        const int runs = length >= 1'000'000 ? 7 : 21;
        std::vector<double> keystroke, engine;
        for (int run = 0; run < runs; ++run) {
            const auto start = Clock::now();
            Press(name, Qt::Key_A, QStringLiteral("a"));
            QApplication::processEvents();  // paints the new texts
            keystroke.push_back(Milliseconds(Clock::now() - start));
            if (name->text().size() != length + 1 || lastResult->text().isEmpty()) {
                std::fprintf(stderr, "the keystroke did not reach the results\n");
                return 1;
            }
            const QByteArray bytes = name->text().toUtf8();
            const auto engineStart = Clock::now();
            orvane::CalculateFirstLevelNumbersForName(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), table,
                results);
            engine.push_back(Milliseconds(Clock::now() - engineStart));
            Press(name, Qt::Key_Backspace, QStringLiteral("\b"));
            QApplication::processEvents();
        }
        const double key = Median(keystroke), calc = Median(engine);
        std::printf("%12d %14.3f %14.3f %11.1f%%\n", length, key, calc, 100.0 * calc / key);
    }

    // 200,000 words pasted over the whole text of the focused field, as from its context menu,
    // until the results are painted.
    const QString words = NameOfWords(200'000);
    std::vector<double> pasteWall, pasteCpu;
    for (int run = 0; run < 3; ++run) {
        name->setText(QStringLiteral("JOHN SMITH"));
        QApplication::processEvents();
        name->selectAll();
        QApplication::clipboard()->setText(words);
        const auto wall = Clock::now();
        const auto cpu = ProcessorTime();
        name->paste();
        QApplication::processEvents();
        pasteWall.push_back(Milliseconds(Clock::now() - wall));
        pasteCpu.push_back(Milliseconds(ProcessorTime() - cpu));
        if (name->text().size() != words.size() || lastResult->text().isEmpty()) {
            std::fprintf(stderr, "the paste did not reach the results\n");
            return 1;
        }
    }
    std::printf(
        "\nPaste of 200,000 words (%lld characters): %.0f ms, processor %.0f ms "
        "(medians of 3)\n",
        static_cast<long long>(words.size()), Median(pasteWall), Median(pasteCpu));

    // A further letter at the end of the pasted name.
    std::vector<double> further;
    for (int run = 0; run < 5; ++run) {
        name->end(false);
        const auto start = Clock::now();
        Press(name, Qt::Key_A, QStringLiteral("a"));
        QApplication::processEvents();
        further.push_back(Milliseconds(Clock::now() - start));
        Press(name, Qt::Key_Backspace, QStringLiteral("\b"));
        QApplication::processEvents();
    }
    std::printf("A further letter after it: %.0f ms (median of 5)\n", Median(further));

    // Idling with the focus in the name field, the window active: first a short name, the
    // floor, then the long one.
    window.activateWindow();
    lastResult->setFocus();
    name->setFocus();  // entered afresh, as by a click: its cursor blinks
    constexpr int IdleSeconds = 4;
    name->setText(QStringLiteral("JOHN SMITH"));
    const double floor = IdleShare(IdleSeconds);
    name->setText(words);
    QApplication::processEvents();
    const double idle = IdleShare(IdleSeconds);
    std::printf(
        "Idle, name field focused, %d s: short name %.2f %% of a core, the long name "
        "%.2f %%\n",
        IdleSeconds, floor, idle);
    return 0;
}
