// Cost of one keystroke in the name field of long names: one more letter typed, until the five
// result fields hold their new texts and the window has painted them; beside it, the share
// of the engine's own calculation. Also the cost of bringing the window up against an empty
// window of the same size, of pasting a name of 200,000 words, and the processor time that the
// window takes while it idles with that name in the focused field, against the floor of the
// same window idling with a short name. Goals for the long name: the paste shown within 1 s, a
// further letter within 0.5 s, and idling under 2 % of a core. Last, a name of mixed scripts
// (emoji, right-to-left words, combining marks) pasted from the X clipboard by Shift+Insert and
// letters typed after it, keys sent through the X server (XTest), until the results have painted;
// floor: the same letter after a short name in the same run (goal: within one frame, 16 ms).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" orvane_keystroke_bench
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
#include "x_input.h"

namespace {

using orvane::bench::Activate;
using orvane::bench::Clock;
using orvane::bench::Median;
using orvane::bench::Milliseconds;
using orvane::bench::NameOfWords;
using orvane::bench::Names;
using orvane::bench::PaintWatch;
using orvane::bench::Until;
using orvane::bench::XInput;
using Key = XInput::Key;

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

// About `length` characters of names in many scripts: Latin with combining marks, Hebrew and
// Arabic (right to left), Devanagari, Chinese, and emoji with skin tones and joiners.
QString MixedScripts(int length) {
    const QString unit = QStringLiteral(
        "JOHN SMITH Zoe\u0308 Jose\u0301 \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 "
        "\u0928\u092e\u0938\u094d\u0924\u0947 \u674e\u5c0f\u9f8d \U0001F600\U0001F44D\U0001F3FD "
        "\U0001F469\u200D\U0001F469\u200D\U0001F467 ");
    QString text;
    while (text.size() + unit.size() <= length) {
        text += unit;
    }
    return text;
}

// Letters typed through the X server at the end of the focused name field, each until the
// results have painted, the letter taken out again after each; their times.
std::vector<double> TypedLetters(XInput& input, QLineEdit* name, PaintWatch& results, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        name->end(false);
        const qsizetype before = name->text().size();
        QApplication::processEvents();
        const auto start = Clock::now();
        input.Press(Key::A);
        Until([&] { return name->text().size() == before + 1 && results.last > start; },
              "the typed letter did not reach the results");
        times.push_back(Milliseconds(Clock::now() - start));
        input.Press(Key::BackSpace);
        Until([&] { return name->text().size() == before; }, "backspace did not arrive");
        QApplication::processEvents();
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    XInput input;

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

    // Mixed scripts pasted from the X clipboard over a short name, and letters typed after it.
    PaintWatch resultPaints;
    for (const char* field :
         {"EditOneToOne", "EditDDEachName", "EditSDEachName", "EditDDAll", "EditFinalDigit"}) {
        resultPaints.Watch(window.findChild<QLineEdit*>(QLatin1String(field)));
    }
    constexpr int KeyRuns = 21;
    name->setText(QStringLiteral("JOHN SMITH"));
    Activate(&window);
    name->setFocus();
    const double letterFloor = Median(TypedLetters(input, name, resultPaints, KeyRuns));
    const QString mixed = MixedScripts(14'500);
    QApplication::clipboard()->setText(mixed);
    name->selectAll();
    const auto pasted = Clock::now();
    input.Press(Key::Insert, {Key::Shift});
    Until(
        [&] { return name->text() != QStringLiteral("JOHN SMITH") && resultPaints.last > pasted; },
        "the paste did not reach the results");
    const double paste = Milliseconds(Clock::now() - pasted);
    const qsizetype kept = name->text().size();
    const double letter = Median(TypedLetters(input, name, resultPaints, KeyRuns));
    std::printf(
        "\nMixed scripts pasted by Shift+Insert (%lld characters, %lld kept): %.1f ms; a letter "
        "after it %.2f ms, after a short name %.2f ms (%.2fx; medians of %d; goal 16 ms)\n",
        static_cast<long long>(mixed.size()), static_cast<long long>(kept), paste, letter,
        letterFloor, letter / letterFloor, KeyRuns);
    return 0;
}
