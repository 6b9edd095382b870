// The People window with 100,000 people in the book, as a user meets it: in the real window on a
// real X display (xvfb-run), keys sent through the X server (XTest), each beside its floors:
//   - its first opening, by People...'s key in the profile window, until the window has painted
//     with every person in its table (goal: 200 ms); floors: an empty window of the same size
//     opened by a key of the profile window, and the same opening with an empty book;
//   - a letter typed in its search field, until the table has painted what it finds (goal:
//     16 ms); floors: the same key in a plain line edit of a window of its own, and the same
//     search in an empty book;
//   - Keep, by its key in the profile window, until its status says "Kept", with the People
//     window closed and showing (goal: 16 ms); floors: a key of the profile window that makes a
//     plain label say "Kept", and Keep into an empty book.
// A window opens for the first time once a process, so every run is a process of its own (this
// program again, with --child and the run's folder): one with the book of 100,000 people and one
// with an empty book, in turn, each with a fresh copy of its book. The books are made beforehand
// in a temporary folder by `orvane-cli people import`, and a run finds its own through
// XDG_DATA_HOME, never the user's. A time is from the key sent until the last paint once nothing
// is left to do.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" orvane_people_bench [--runs N]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "bench_runs.h"
#include "main/main_window.h"
#include "people_csv.h"
#include "window_bench.h"
#include "window_requests.h"
#include "x_input.h"

namespace {

namespace fs = std::filesystem;
using orvane::bench::Clock;
using orvane::bench::Median;
using orvane::bench::Milliseconds;
using orvane::bench::XInput;
using Key = XInput::Key;

constexpr int PeopleCount = 100'000;
constexpr double OpeningGoalMs = 200, KeyGoalMs = 16, KeepGoalMs = 16;
// Keys and Keeps a run; the people kept are one name born on days of March, twice this many.
constexpr int KeysPerRun = 15;
static_assert(2 * KeysPerRun <= 31);

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "orvane_people_bench: %s\n", what);
    std::exit(1);
}

// When each widget, or any widget inside it, last painted, for every widget of the program.
class Paints : public QObject {
public:
    Paints() { qApp->installEventFilter(this); }
    // The last paint of `widget` or of any widget in it since `start`, or `start` for none.
    Clock::time_point LastIn(const QWidget* widget, Clock::time_point start) const {
        return std::max(start, last_.value(widget, start));
    }
    bool PaintedSince(const QWidget* widget, Clock::time_point start) const {
        return LastIn(widget, start) > start;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto now = Clock::now();
            for (auto* widget = static_cast<QWidget*>(watched); widget != nullptr;
                 widget = widget->parentWidget()) {
                last_[widget] = now;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<const QWidget*, Clock::time_point> last_;
};

// Runs the event loop until `done`, or fails the benchmark after a minute.
void Until(const std::function<bool()>& done, const char* what) {
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (!done()) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (Clock::now() > deadline) {
            Fail(what);
        }
    }
}

// Handles events until none is left: what a key set off has been done and painted.
void Settle() {
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

void Activate(QWidget* window) {
    window->raise();
    window->activateWindow();
    Until([&] { return window->isActiveWindow(); }, "a window did not become active");
    Settle();
}

QWidget* TopLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

template <typename T>
T* Find(QWidget* window, const char* name) {
    auto* child = window->findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        std::fprintf(stderr, "orvane_people_bench: %s has no %s\n",
                     qPrintable(window->objectName()), name);
        std::exit(1);
    }
    return child;
}

// One run: the window's first opening, keys in its search field and Keep, each with its floor,
// written to standard output a figure a line ("what milliseconds"); the book is the one in
// `data` (as XDG_DATA_HOME), so that no run reaches the user's, even one started by hand.
int RunChild(int argc, char** argv, const char* data) {
    setenv("XDG_DATA_HOME", data, 1);
    setenv("HOME", data, 1);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    XInput input;
    Paints paints;
    const auto report = [](const char* what, double value) {
        std::printf("%s %.3f\n", what, value);
    };
    // From `start` to the last paint of `widget` once nothing is left to do, the first paint
    // after `start` awaited.
    const auto paintedBy = [&](const QWidget* widget, Clock::time_point start) {
        Until([&] { return paints.PaintedSince(widget, start); }, "a window did not paint");
        Settle();
        return Milliseconds(paints.LastIn(widget, start) - start);
    };

    orvane::ui::Surroundings surroundings;
    surroundings.reportError = [](const QString& text) { Fail(qPrintable(text)); };
    TfMain window(surroundings);
    orvane::ui::ShowProfileOnRequest(window);
    window.show();
    Activate(&window);
    // A name none of the book's people has.
    Find<QLineEdit>(&window, "EditName")->setText(QStringLiteral("KEEPER BENCH"));
    input.Press(Key::P, {Key::Control, Key::Shift});
    QWidget* profile = nullptr;
    Until([&] { return (profile = TopLevel("ProfileWindow")) != nullptr && profile->isVisible(); },
          "the profile window did not open");
    Settle();

    // The floors' windows: an empty one, a plain line edit, a plain label; the empty window and
    // the label shown by keys of the profile window, as the People window and Keep are.
    QWidget empty, plainField, plainLabel;
    auto* field = new QLineEdit(&plainField);
    auto* label = new QLabel(&plainLabel);
    new QVBoxLayout(&plainField);
    plainField.layout()->addWidget(field);
    new QVBoxLayout(&plainLabel);
    plainLabel.layout()->addWidget(label);
    auto* openEmpty = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")), profile);
    QObject::connect(openEmpty, &QShortcut::activated, [&] { empty.show(); });
    auto* sayKept = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")), profile);
    QObject::connect(sayKept, &QShortcut::activated,
                     [&] { label->setText(QStringLiteral("Kept")); });

    // The first opening, by People...'s key, until the page it shows (the table, or the words
    // for an empty book) has painted.
    Activate(profile);
    auto start = Clock::now();
    input.Press(Key::B, {Key::Control, Key::Shift});
    QWidget* people = nullptr;
    Until([&] { return (people = TopLevel("PeopleWindow")) != nullptr && people->isVisible(); },
          "the People window did not open");
    const auto* table = Find<QAbstractItemView>(people, "PeopleView");
    // The page shown has painted, and so has everything else of the window by then.
    paintedBy(Find<QStackedWidget>(people, "PeoplePages")->currentWidget(), start);
    report("open", Milliseconds(paints.LastIn(people, start) - start));
    const int everyone = table->model()->rowCount();
    report("rows", everyone);

    empty.resize(people->size());
    Activate(profile);
    start = Clock::now();
    input.Press(Key::E, {Key::Control, Key::Shift});
    report("open-floor", paintedBy(&empty, start));
    empty.hide();

    // A letter in the search field, and in the plain field.
    auto* search = Find<QLineEdit>(people, "SearchEdit");
    plainField.show();
    for (int run = 0; run < KeysPerRun; ++run) {
        for (auto [edit, what] : {std::pair{search, "key"}, std::pair{field, "key-floor"}}) {
            Activate(edit->window());
            edit->setFocus();
            Settle();
            start = Clock::now();
            input.Press(Key::A);
            Until([&] { return edit->text() == QLatin1String("a"); }, "the key did not arrive");
            report(what, paintedBy(edit->window(), start));
            if (edit == search && everyone > 0 && table->model()->rowCount() == everyone) {
                Fail("a search for \"a\" found everyone: the table did not follow the key");
            }
            input.Press(Key::BackSpace);
            Until([&] { return edit->text().isEmpty(); }, "backspace did not arrive");
            Settle();
        }
    }
    plainField.hide();

    // Keep, a new person each time (another birth date), with the People window showing (which
    // reads the book again) and closed; and the plain label.
    auto* born = Find<QLineEdit>(profile, "DateEdit");
    auto* status = Find<QLabel>(profile, "KeepStatus");
    plainLabel.show();
    for (int run = 0; run < 2 * KeysPerRun; ++run) {
        const bool open = run < KeysPerRun;
        if (!open) {
            people->close();
        }
        born->setText(QStringLiteral("2001-03-%1").arg(run + 1, 2, 10, QLatin1Char('0')));
        label->clear();
        for (auto [shown, what, key] : {std::tuple{status, open ? "keep-open" : "keep", Key::K},
                                        std::tuple{label, "keep-floor", Key::A}}) {
            Activate(profile);
            if (!shown->text().isEmpty()) {
                Fail("the status spoke before Keep");
            }
            start = Clock::now();
            input.Press(key, {Key::Control, Key::Shift});
            Until([&] { return shown->text() == QLatin1String("Kept"); }, "nothing said \"Kept\"");
            report(what, paintedBy(shown, start));
        }
    }
    return 0;
}

// Parent: makes the books, runs the children, reports.

// Runs `args` with XDG_DATA_HOME and HOME at `data` and standard output to `output`; throws
// when it cannot start or ends other than with 0.
void Run(const std::vector<std::string>& args, const fs::path& data, const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = out < 0 ? -1 : fork();
    if (pid == 0) {
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("HOME", data.c_str(), 1);
        dup2(out, 1);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    int status = 0;
    const bool waited = pid > 0 && waitpid(pid, &status, 0) == pid;
    if (out >= 0) {
        close(out);
    }
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + (args.size() > 1 ? " " + args[1] : "") + " failed");
    }
}

// A folder 0700, as the book's own are.
void MakeFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
}

using Figures = std::map<std::string, std::vector<double>>;

void ReadFigures(const fs::path& output, Figures& figures) {
    std::ifstream file(output);
    std::string what;
    double value = 0;
    while (file >> what >> value) {
        figures[what].push_back(value);
    }
}

double MedianOf(const Figures& figures, const std::string& what) {
    const auto it = figures.find(what);
    if (it == figures.end() || it->second.empty()) {
        throw std::runtime_error("a run gave no \"" + what + "\"");
    }
    return Median(it->second);
}

int Parent(const char* self, int runs) {
    return orvane::bench::InTemporaryFolder("orvane_people_bench", [&](const fs::path& dir) {
        // The books, made once by orvane-cli and copied afresh for every run.
        const fs::path full = dir / "full", nobody = dir / "empty", csv = dir / "people.csv";
        orvane::bench::WritePeopleCsv(csv, PeopleCount);
        std::ofstream(dir / "nobody.csv", std::ios::binary) << "name,in_use,born,note\r\n";
        MakeFolder(full);
        MakeFolder(nobody);
        Run({ORVANE_CLI, "people", "import", csv}, full, dir / "said");
        Run({ORVANE_CLI, "people", "import", dir / "nobody.csv"}, nobody, dir / "said");

        double load[3] = {0, 0, 0};
        getloadavg(load, 3);
        Figures withPeople, withNobody;
        const fs::path data = dir / "run";
        for (int run = 0; run <= runs; ++run) {  // the first of each is a warm-up
            for (auto [book, figures] : {std::pair{&full, &withPeople}, {&nobody, &withNobody}}) {
                fs::remove_all(data);
                fs::copy(*book, data, fs::copy_options::recursive);
                fs::permissions(data, fs::perms::owner_all);
                Figures one;
                Run({self, "--child", data}, data, dir / "figures");
                ReadFigures(dir / "figures", run > 0 ? *figures : one);
            }
        }
        if (MedianOf(withPeople, "rows") != PeopleCount || MedianOf(withNobody, "rows") != 0) {
            throw std::runtime_error("the People window did not show the bench's book");
        }

        std::printf(
            "The People window, %s people against an empty book and the floors, medians of %d\n"
            "runs (a process each; keys and Keep %d times a run); load average %.1f %.1f %.1f\n\n",
            orvane::bench::Count(PeopleCount).c_str(), runs, KeysPerRun, load[0], load[1], load[2]);
        std::printf("%-36s %10s %10s %10s %8s  %s\n", "", "people ms", "empty ms", "floor ms",
                    "ratio", "goal");
        struct Row {
            const char *caption, *what, *floor;
            double goal;
        };
        const Row rows[] = {
            {"First opening, key to painted", "open", "open-floor", OpeningGoalMs},
            {"A letter in the search field", "key", "key-floor", KeyGoalMs},
            {"Keep, key to \"Kept\" painted", "keep", "keep-floor", KeepGoalMs},
            {"Keep, the People window showing", "keep-open", "keep-floor", KeepGoalMs},
        };
        std::vector<std::string> missed;
        for (const Row& row : rows) {
            // The floors of both kinds of run.
            Figures floors = withPeople;
            for (const double ms : withNobody[row.floor]) {
                floors[row.floor].push_back(ms);
            }
            const double people = MedianOf(withPeople, row.what),
                         none = MedianOf(withNobody, row.what), floor = MedianOf(floors, row.floor);
            const bool pass = people <= row.goal;
            if (!pass) {
                missed.push_back(row.caption);
            }
            std::printf("%-36s %10.2f %10.2f %10.2f %7.2fx  <= %.0f ms: %s\n", row.caption, people,
                        none, floor, people / floor, row.goal, pass ? "PASS" : "FAIL");
        }
        std::printf("\nfloors: %s\n%s\n%s\nratio: with %s people against the floor\n\n",
                    "an empty window of the same size opened by a key of the profile window;",
                    "the same letter in a plain line edit; a key of the profile window that",
                    "makes a plain label say \"Kept\".", orvane::bench::Count(PeopleCount).c_str());
        orvane::bench::ReportGoals(missed);
        return 0;
    });
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--child") == 0) {
            if (i + 1 == argc) {
                Fail("--child needs the folder of the run's book");
            }
            return RunChild(argc, argv, argv[i + 1]);
        }
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(3, std::atoi(argv[i + 1]));
        }
    }
    return Parent("/proc/self/exe", runs);
}
