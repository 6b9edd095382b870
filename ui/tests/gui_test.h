// Orvane: what the window tests share. They run headless (offscreen) unless QT_QPA_PLATFORM says
// otherwise, open no browser, and never wait on a dialog that nobody will close.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "main/main_window.h"
#include "shared/error_report.h"

// Watches for dialogs while the tests run. A dialog that no test asked for fails the running
// test at once, naming the dialog, and is closed, so that the test goes on instead of waiting
// for a click that never comes. A test that opens a real dialog on purpose hands it to Expect().
class DialogGuard : public QObject {
public:
    DialogGuard() {
        instance_ = this;
        connect(&timer_, &QTimer::timeout, this, &DialogGuard::Look);
        timer_.start(10);
    }
    ~DialogGuard() override { instance_ = nullptr; }

    // The next dialog goes to `handle`, which must close it.
    static void Expect(std::function<void(QDialog* dialog)> handle) {
        instance_->expected_ = std::move(handle);
    }

private:
    void Look() {
        QDialog* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(window); d != nullptr && d->isVisible()) {
                dialog = d;
            }
        }
        if (dialog == nullptr) {
            return;
        }
        if (expected_) {
            const auto handle = std::exchange(expected_, nullptr);
            handle(dialog);
            return;
        }
        QString text;
        if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
            text = box->text();
        }
        const QByteArray message = QStringLiteral("an unexpected %1 opened: \"%2\" %3")
                                       .arg(QString::fromLatin1(dialog->metaObject()->className()),
                                            dialog->windowTitle(), text)
                                       .toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        dialog->reject();
    }

    QTimer timer_;
    std::function<void(QDialog*)> expected_;
    static inline DialogGuard* instance_ = nullptr;
};

#define ORVANE_GUI_TEST_MAIN(TestObject)                                \
    int main(int argc, char** argv) {                                   \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        }                                                               \
        QApplication app(argc, argv);                                   \
        QApplication::setApplicationName(orvane::ui::ApplicationTitle); \
        DialogGuard guard;                                              \
        TestObject test;                                                \
        return QTest::qExec(&test, argc, argv);                         \
    }

// The error reports of a window under test. Reports made while a RecordedErrors lives are
// recorded; any other report shows the real message box, which the DialogGuard fails the test
// on.
class ErrorReports {
public:
    orvane::ui::ErrorReporter Reporter() {
        return [this](const QString& text) {
            if (recording_) {
                texts_ << text;
            } else {
                orvane::ui::ShowErrorBox(text);
            }
        };
    }

private:
    friend class RecordedErrors;
    QStringList texts_;
    bool recording_ = false;
};

class RecordedErrors {
public:
    explicit RecordedErrors(ErrorReports& reports) : texts(reports.texts_), reports_(reports) {
        texts.clear();
        reports_.recording_ = true;
    }
    ~RecordedErrors() { reports_.recording_ = false; }
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    QStringList& texts;

private:
    ErrorReports& reports_;
};

template <class T>
T* Find(const QObject* root, const char* name) {
    T* object = root->findChild<T*>(QString::fromLatin1(name));
    if (object == nullptr) {
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    }
    return object;
}

// A main window under test, made afresh by each test's init(), with its error reports recorded
// in `reports`. A test class derives from QObject first and then from this. Unless the test
// gives the window a book of people of its own, the window's book is one in a temporary folder
// that nothing has made yet: no test touches the user's book.
class WindowFixture {
protected:
    void OpenWindow(orvane::ui::Surroundings surroundings = {}) {
        surroundings.reportError = reports.Reporter();
        using Place = std::optional<std::filesystem::path> (*)();
        if (const auto* place = surroundings.bookPath.target<Place>();
            place != nullptr && *place == &orvane::book::DefaultBookPath) {
            const std::filesystem::path path =
                QFile::encodeName(bookFolder.filePath(QStringLiteral("people.sqlite")))
                    .toStdString();
            surroundings.bookPath = [path] { return std::optional(path); };
        }
        window = std::make_unique<TfMain>(std::move(surroundings));
    }

    template <class T>
    T* W(const char* name) {
        return Find<T>(window.get(), name);
    }
    QLineEdit* Name() { return W<QLineEdit>("EditName"); }
    QLineEdit* Birthdate() { return W<QLineEdit>("Edit1"); }

    ErrorReports reports;
    QTemporaryDir bookFolder;
    std::unique_ptr<TfMain> window;
};

// The help text as the pane shows it: six lines, the second, fourth and fifth a single space.
inline const QString ShownHelp = QStringLiteral(
    "Enter  a name in the top field.  You will immediately see the numerical assignments.\n"
    " \n"
    "As you alter the name or select either of the two systems, the program will immediately "
    "adjust the numerical equivalents.\n"
    " \n"
    " \n"
    "Orvane (c) 2026 the Orvane developers. You may copy and give away Orvane freely.");

// The error box's text for a save into a folder that does not exist: Windows names the path (its
// code 3), POSIX systems the file.
#if defined(Q_OS_WIN)
inline const QString MissingFolderMessage = QStringLiteral("Invalid filename.");
#else
inline const QString MissingFolderMessage = QStringLiteral("File not found.");
#endif

// Why the text on this system is not set in the faces that the layout's pixel figures were
// measured with, or an empty text when it is. Tests that pin text to the pixel skip then: Wine
// has no Microsoft Sans Serif (which draws "MS Sans Serif" on Windows), and its stand-in, Tahoma,
// is wider.
inline QString WhyNotTheMeasuredFaces() {
#if defined(Q_OS_WIN)
    if (!QFontDatabase::hasFamily(QStringLiteral("Microsoft Sans Serif"))) {
        return QStringLiteral(
            "no Microsoft Sans Serif here (Wine): the text is set in a wider face");
    }
#endif
    return {};
}

// `size` characters of "john jacob o'neil smithers ", over and over: a pasted name of many
// words, with a character in each that counts nothing.
inline QString LongName(qsizetype size) {
    QString name;
    while (name.size() < size) {
        name += QStringLiteral("john jacob o'neil smithers ");
    }
    name.truncate(size);
    return name;
}

// The texts of the main window's five result fields, "Each Letter Represented by a Digit" first.
inline QStringList ShownNameResults(const QObject* window) {
    QStringList results;
    for (const char* name :
         {"EditOneToOne", "EditDDEachName", "EditSDEachName", "EditDDAll", "EditFinalDigit"}) {
        results << Find<QLineEdit>(window, name)->text();
    }
    return results;
}

// HOME set to `home` while the object lives, with no XDG_CONFIG_HOME, so that no user-dirs.dirs
// names a documents folder other than HOME/Documents; both are restored afterwards.
class HomeFolder {
public:
    explicit HomeFolder(const QString& home)
        : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QFile::encodeName(home));
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~HomeFolder() {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", oldConfig_);
        }
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

#if defined(Q_OS_LINUX)
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs mounted on a fresh folder while the object lives: a full disk or, remounted
// read-only, a read-only place. Needs root; `ok()` is false otherwise.
class ScratchMount {
public:
    explicit ScratchMount(const char* size = "size=64k") {
        if (geteuid() != 0 || !folder_.isValid()) {
            return;
        }
        const QByteArray path = QFile::encodeName(folder_.path());
        mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", 0, size) == 0;
    }
    ~ScratchMount() {
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
        }
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool ok() const { return mounted_; }
    QString path(const QString& name) const { return folder_.filePath(name); }
    bool MakeReadOnly() {
        const QByteArray path = QFile::encodeName(folder_.path());
        return ::mount("tmpfs", path.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};
#endif
