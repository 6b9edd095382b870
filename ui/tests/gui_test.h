// Orvane: what the window tests share. They run headless (offscreen) unless QT_QPA_PLATFORM says
// otherwise, and never open a real message box or browser.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "error_report.h"

#define ORVANE_GUI_TEST_MAIN(TestObject)                                \
    int main(int argc, char** argv) {                                   \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        }                                                               \
        QApplication app(argc, argv);                                   \
        QApplication::setApplicationName(orvane::ui::ApplicationTitle); \
        TestObject test;                                                \
        return QTest::qExec(&test, argc, argv);                         \
    }

// Collects what the error report would show, instead of opening a box, while it lives.
class RecordedErrors {
public:
    RecordedErrors()
        : previous_(orvane::ui::SetErrorReporter([this](const QString& text) { texts << text; })) {}
    ~RecordedErrors() { orvane::ui::SetErrorReporter(std::move(previous_)); }
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    QStringList texts;

private:
    orvane::ui::ErrorReporter previous_;
};

template <class T>
T* Find(const QObject* root, const char* name) {
    T* object = root->findChild<T*>(QString::fromLatin1(name));
    if (object == nullptr) {
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    }
    return object;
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
