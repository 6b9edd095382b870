// Cost of one keystroke in the name field of long names: one more letter typed, until the five
// result fields hold their new texts and the window has painted them; beside it, the share
// of the engine's own calculation. Also the cost of bringing the window up against an empty
// window of the same size. Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "main_window.h"
#include "orvane/name_reduction.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// "FIRST MIDDLE LAST" names one after another, cut to `length` characters.
QString Names(int length) {
    static const char* const words[] = {"JOHN",   "JACOB",     "SMITH",      "MARY", "ANNE",
                                        "O'NEIL", "ELIZABETH", "VANDERBILT", "NG"};
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += QLatin1String(words[i % std::size(words)]) + u' ';
    }
    text.truncate(length);
    return text;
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
    return 0;
}
