// Saving the text pane: what the file holds, how the dialog is used, and every failure that a
// user can meet, each reported in its own words with no file left broken. The failures are the
// system's own, so each system has its table.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <optional>

#include "gui_test.h"
#include "main/main_window.h"

#if defined(Q_OS_WIN)
#define NOMINMAX
#include <windows.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#endif

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

#if defined(Q_OS_LINUX)
// Set in the child process that SaveAsNobody() starts: the folder to save in.
const char* const LockedFolderVariable = "ORVANE_TEST_LOCKED_FOLDER";

// Why this machine cannot run a save as the unprivileged user nobody, or an empty text if it can.
// Root ignores a folder's permissions, so that save runs in a child process under setpriv.
QString WhyNobodyCannotSave() {
    if (geteuid() != 0) {
        return QStringLiteral("needs root to save as the user nobody");
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        return QStringLiteral("needs setpriv (util-linux) to save as the user nobody");
    }
    const QString program = QCoreApplication::applicationFilePath();
    if (QProcess::execute(setpriv,
                          {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                           QStringLiteral("--clear-groups"), QStringLiteral("--"),
                           QStringLiteral("test"), QStringLiteral("-x"), program}) != 0) {
        return QStringLiteral("the user nobody cannot run %1 where it lies").arg(program);
    }
    return {};
}

// Runs the current test row again in a child process as the user nobody, who saves into `folder`
// there and checks what the window reported; fails the test unless the child passes.
void SaveAsNobody(const QString& folder) {
    QString test = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* row = QTest::currentDataTag()) {
        test += u':' + QString::fromLatin1(row);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(LockedFolderVariable), folder);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                 QStringLiteral("--clear-groups"), QStringLiteral("--"),
                 QCoreApplication::applicationFilePath(), test});
    QVERIFY(child.waitForFinished(120'000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
}
#endif

}  // namespace

class SaveTest : public QObject, WindowFixture {
    Q_OBJECT

    QStringList offeredNames;       // what the save dialog offered each time
    std::optional<QString> answer;  // what the user "chooses" in it
    QTemporaryDir folder;

    QPlainTextEdit* Memo() { return W<QPlainTextEdit>("MemoInterpretations"); }
    void Trigger(const char* command) { W<QAction>(command)->trigger(); }

    // Saves the pane to `path` as if the user chose it in the dialog.
    void SaveTo(const QString& path) {
        answer = path;
        Trigger("SaveInterpretation");
    }

    // Saves a text longer than a small disk holds over `path`, which holds `old`: the save is
    // reported as failed and `path` still holds `old`, with nothing left beside it.
    void FullDiskKeeps(const QString& path, const QByteArray& old, const QString& message) {
        WriteAll(path, old);
        Memo()->setPlainText(QString(200'000, u'x'));
        RecordedErrors errors(reports);
        SaveTo(path);
        QCOMPARE(errors.texts, QStringList{message});
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});  // no partial temporary file
    }

private slots:
    void init() {
        offeredNames.clear();
        answer.reset();
        orvane::ui::Surroundings surroundings;
        surroundings.chooseSaveFile = [this](QWidget*, const QString& last) {
            offeredNames << last;
            return answer;
        };
        OpenWindow(surroundings);
    }
    void cleanup() { window.reset(); }

    void saveAfterViewWritesTheHolder() {
        Trigger("ViewInterpretation1");
        const QString path = folder.filePath(QStringLiteral("holder.txt"));
        SaveTo(path);
        QCOMPARE(ReadAll(path), QByteArray("\r\nThis is the Interpretation holder.\r\n"));
        QCOMPARE(ReadAll(path).size(), 38);
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("\nThis is the Interpretation holder."));
    }

    void saveWritesTheHelpTextLineForLine() {
        Trigger("ViewInterpretation1");
        Trigger("Help1");
        const QString path = folder.filePath(QStringLiteral("help"));  // no extension is added
        SaveTo(path);
        const QByteArray bytes = ReadAll(path);
        QCOMPARE(bytes,
                 QString(ShownHelp).replace(u'\n', QLatin1String("\r\n")).toLatin1() + "\r\n");
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        QCOMPARE(lines.size(), 6);
        for (int i : {1, 3, 4}) {
            QCOMPARE(lines[i], QByteArray(" \r"));
        }
        for (const char c : bytes) {
            QVERIFY(static_cast<unsigned char>(c) < 128);
        }
        QVERIFY(!QFile::exists(path + QStringLiteral(".txt")));
    }

    void saveReplacesALongerFileWithoutAsking() {
        const QString path = folder.filePath(QStringLiteral("long.txt"));
        WriteAll(path, QByteArray(5000, 'x'));
        Trigger("ViewInterpretation1");
        SaveTo(path);
        QCOMPARE(ReadAll(path), QByteArray("\r\nThis is the Interpretation holder.\r\n"));
    }

    void dialogRemembersTheAcceptedName() {
        const QString first = folder.filePath(QStringLiteral("first.txt"));
        SaveTo(first);
        answer.reset();  // cancel: nothing written, the name stays
        const QString other = folder.filePath(QStringLiteral("cancelled.txt"));
        Trigger("SaveInterpretation");
        Trigger("SaveInterpretation");
        QCOMPARE(offeredNames, (QStringList{QString(), first, first}));
        QVERIFY(!QFile::exists(other));
    }

    // Linux's failures, some of them on a small tmpfs: a full disk and a read-only place.
#if defined(Q_OS_LINUX)
    void saveFailuresLeaveFilesAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "missing"
                                        << "File not found.";
        QTest::newRow("folder as name") << "folder"
                                        << "I/O error 21.";
        QTest::newRow("name too long") << "long"
                                       << "Invalid filename.";
        QTest::newRow("read-only place") << "readonly"
                                         << "File access denied.";
        QTest::newRow("full disk") << "full"
                                   << "I/O error 28.";
        QTest::newRow("pipe nobody reads") << "fifo"
                                           << "I/O error 6.";
    }
    void saveFailuresLeaveFilesAlone() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        ScratchMount mount;
        bool onMount = false;
        QString path;
        QByteArray old = "the old contents, which must survive\n";
        if (kind == QLatin1String("missing")) {
            path = folder.filePath(QStringLiteral("no/such/folder/file.txt"));
        } else if (kind == QLatin1String("folder")) {
            path = folder.path();
        } else if (kind == QLatin1String("long")) {
            path = folder.filePath(QString(300, u'n'));
        } else if (kind == QLatin1String("fifo")) {
            path = folder.filePath(QStringLiteral("pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            if (!mount.ok()) {
                QSKIP("needs root to mount a small tmpfs");
            }
            path = mount.path(QStringLiteral("kept.txt"));
            if (kind == QLatin1String("full")) {
                FullDiskKeeps(path, old, message);  // more than the 64 KiB the place holds
                return;
            }
            onMount = true;
            WriteAll(path, old);
            QVERIFY(mount.MakeReadOnly());
        }
        RecordedErrors errors(reports);
        SaveTo(path);
        QCOMPARE(errors.texts, QStringList{message});
        if (onMount) {
            QCOMPARE(ReadAll(path), old);
            QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files),
                     QStringList{QStringLiteral("kept.txt")});  // no partial temporary file
        } else if (kind == QLatin1String("fifo")) {
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
        } else if (kind != QLatin1String("folder")) {
            QVERIFY(!QFileInfo::exists(path));
        }
        // The window goes on: the next save works.
        errors.texts.clear();
        SaveTo(folder.filePath(QStringLiteral("after.txt")));
        QVERIFY(errors.texts.isEmpty());
    }
#endif

    // Windows' failures, and the names that Windows treats apart: characters it forbids, device
    // names, paths beyond its old 260-character limit, a file marked read-only. Under Wine, which
    // runs as root here, the read-only mark still stops the save: the program looks at it before
    // writing. A full disk needs a small disk, which CTest mounts for this test when it can
    // (ORVANE_TEST_SMALL_DISK names where; nothing is there when it could not).
#if defined(Q_OS_WIN)
    void saveFailuresLeaveFilesAlone_data() {
        QTest::addColumn<QString>("name");  // in the test's folder
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "no\\such\\folder\\file.txt" << MissingFolderMessage;
        QTest::newRow("missing drive") << "?:\\file.txt"
                                       << "I/O error 123.";
        QTest::newRow("folder as name") << "."
                                        << "File access denied.";
        for (const char forbidden : {'<', '>', '"', '|', '?', '*'}) {
            QTest::addRow("forbidden %c", forbidden)
                << QStringLiteral("a%1b.txt").arg(QLatin1Char(forbidden)) << "I/O error 123.";
        }
        // As Wine reports them; Windows may name these two otherwise (a colon there names a
        // stream of file "a").
        QTest::newRow("name too long") << QString(300, u'n') << "File not found.";
        QTest::newRow("forbidden :") << "a:b.txt"
                                     << "File not found.";
    }
    void saveFailuresLeaveFilesAlone() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = name.contains(u':') && name.size() > 2 && name[1] == u':'
                                 ? name
                                 : QDir::toNativeSeparators(folder.filePath(name));
        const auto entries = [this] {
            return QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        };
        const QStringList before = entries();
        RecordedErrors errors(reports);
        SaveTo(path);
        QCOMPARE(errors.texts, QStringList{message});
        QCOMPARE(entries(), before);  // nothing made, nothing left half-written
        // The window goes on: the next save works.
        errors.texts.clear();
        SaveTo(folder.filePath(QStringLiteral("after.txt")));
        QVERIFY(errors.texts.isEmpty());
    }

    void readOnlyFileIsKept() {
        const QString path = folder.filePath(QStringLiteral("kept.txt"));
        WriteAll(path, "the old contents, which must survive\n");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
        RecordedErrors errors(reports);
        SaveTo(path);
        QCOMPARE(errors.texts, QStringList{QStringLiteral("File access denied.")});
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ReadAll(path), QByteArray("the old contents, which must survive\n"));
    }

    void fullDiskKeepsTheOldFile() {
        const QString disk = qEnvironmentVariable("ORVANE_TEST_SMALL_DISK");
        if (disk.isEmpty() || !QFileInfo(disk).isDir()) {
            QSKIP("needs a small disk: CTest mounts one under Wine when run as root");
        }
        FullDiskKeeps(QDir(disk).filePath(QStringLiteral("kept.txt")),
                      "the old contents, which must survive\n", QStringLiteral("I/O error 112."));
    }

    // A path longer than 260 characters is no failure: Qt reaches it with the long-path prefix.
    void saveBeyondTheOldPathLimit() {
        QString deep = folder.path();
        while (deep.size() < 300) {
            deep += QStringLiteral("/a-folder-with-a-long-name");
        }
        QVERIFY(QDir().mkpath(deep));
        const QString path = QDir::toNativeSeparators(deep + QStringLiteral("/file.txt"));
        RecordedErrors errors(reports);
        Trigger("ViewInterpretation1");
        SaveTo(path);
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(ReadAll(path).size(), 38);
    }
#endif

    // Something that is no regular file is written as it is, never replaced by a file.
    void saveToADeviceWritesIntoIt() {
        RecordedErrors errors(reports);
#if defined(Q_OS_WIN)
        // NUL is a device in every folder; no file of that name appears.
        const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::System);
        SaveTo(QDir::toNativeSeparators(folder.filePath(QStringLiteral("NUL"))));
        QVERIFY(errors.texts.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System), before);
#else
        SaveTo(QStringLiteral("/dev/null"));
        QVERIFY(errors.texts.isEmpty());
        struct stat status {};
        QCOMPARE(::stat("/dev/null", &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
#endif
    }

    // Symbolic links as POSIX systems have them (QFile::link makes a shortcut file on Windows).
#if defined(Q_OS_LINUX)
    void saveThroughALinkReplacesItsTarget() {
        const QString target = folder.filePath(QStringLiteral("target.txt"));
        const QString link = folder.filePath(QStringLiteral("link.txt"));
        WriteAll(target, "old");
        QVERIFY(QFile::link(target, link));
        Trigger("ViewInterpretation1");
        SaveTo(link);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(ReadAll(target).size(), 38);
    }
#endif

    // A name holding a lone surrogate (no file system can spell it exactly) is saved where Qt's
    // own file calls find it, instead of failing to convert.
    void saveToANameWithALoneSurrogate() {
        RecordedErrors errors(reports);
        const QString path = folder.filePath(QStringLiteral("odd") + QChar(0xD800) + ".txt");
        Trigger("ViewInterpretation1");
        SaveTo(path);
#if defined(Q_OS_WIN)
        // Wine keeps file names in UTF-8, which cannot spell a lone surrogate: the save fails
        // plainly there, where Windows' own file systems take the name.
        if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr) {
            QCOMPARE(errors.texts, QStringList{QStringLiteral("File not found.")});
            QVERIFY(!QFileInfo::exists(path));
            return;
        }
#endif
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join(u' ')));
        QCOMPARE(ReadAll(path).size(), 38);
    }

    // The umask is POSIX's, as are the tests after it, which need a second user (nobody) and a
    // small tmpfs.
#if defined(Q_OS_LINUX)
    void newFilesGetTheUsualPermissions() {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        const QString path = folder.filePath(QStringLiteral("fresh.txt"));
        SaveTo(path);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0666 & ~mask);
    }

    // A folder in which the user may not add files (chmod 555), so no temporary file can go
    // beside the target: a file there that the user may write is replaced in place; one the
    // user may not write, or a new one, still fails and changes nothing.
    void saveInAFolderThatRefusesNewFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");  // of the file before the save, -1: there is none
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("file the user may write")
            << "open.txt" << 0666 << "" << QByteArray("\r\nThis is the Interpretation holder.\r\n");
        QTest::newRow("file the user may not write")
            << "closed.txt" << 0644 << "File access denied."
            << QByteArray("the old contents, longer than what would replace them\n");
        QTest::newRow("new file") << "new.txt" << -1 << "File access denied."
                                  << QByteArray("<missing>");
    }
    void saveInAFolderThatRefusesNewFiles() {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(QString, message);
        QFETCH(QByteArray, after);
        if (const QString locked = qEnvironmentVariable(LockedFolderVariable); !locked.isEmpty()) {
            RecordedErrors errors(reports);
            Trigger("ViewInterpretation1");
            SaveTo(QDir(locked).filePath(name));
            QCOMPARE(errors.texts, message.isEmpty() ? QStringList() : QStringList{message});
            return;
        }
        if (const QString why = WhyNobodyCannotSave(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        QTemporaryDir place;  // made for root alone: opened up so that nobody reaches inside
        QCOMPARE(::chmod(QFile::encodeName(place.path()).constData(), 0755), 0);
        const QString folder = place.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = QDir(folder).filePath(name);
        if (mode >= 0) {
            WriteAll(path, "the old contents, longer than what would replace them\n");
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        SaveAsNobody(folder);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(ReadAll(path), after);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 mode >= 0 ? QStringList{name} : QStringList());  // nothing left beside it
    }

    // Written in place, a file cannot survive a failure midway: it keeps the part of the new text
    // that reached the disk, is not deleted, and the failure is reported.
    void inPlaceSaveFailingMidway() {
        if (const QString locked = qEnvironmentVariable(LockedFolderVariable); !locked.isEmpty()) {
            RecordedErrors errors(reports);
            Memo()->setPlainText(QString(200'000, u'x'));  // more than the 64 KiB the place holds
            SaveTo(QDir(locked).filePath(QStringLiteral("open.txt")));
            QCOMPARE(errors.texts, QStringList{QStringLiteral("I/O error 28.")});
            return;
        }
        if (const QString why = WhyNobodyCannotSave(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        ScratchMount mount;
        if (!mount.ok()) {
            QSKIP("needs root to mount a small tmpfs");
        }
        const QString path = mount.path(QStringLiteral("open.txt"));
        const QString folder = QFileInfo(path).path();
        WriteAll(path, "the old contents\n");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        SaveAsNobody(folder);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(QFileInfo::exists(path));
        const QByteArray written = ReadAll(path);
        QVERIFY(written.size() < 200'002);
        QCOMPARE(written.count('x'), written.size());
    }
#endif

    // The one test of the real message box, as a window with the program's error report shows
    // it: critical, captioned "Orvane", one OK button, the full stop added.
    void errorBoxLooks() {
        const QString path =
            QDir::toNativeSeparators(folder.filePath(QStringLiteral("no/such/folder/file.txt")));
        orvane::ui::Surroundings surroundings;
        surroundings.chooseSaveFile = [&path](QWidget*, const QString&) { return path; };
        TfMain program(surroundings);
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        DialogGuard::Expect([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box != nullptr);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->accept();
        });
        Find<QAction>(&program, "SaveInterpretation")->trigger();
        QCOMPARE(caption, QStringLiteral("Orvane"));
        QCOMPARE(text, MissingFolderMessage);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The one test of the real save dialog: no filter, no suffix, no question, the last name
    // offered again. Qt's own dialog, as Linux desktops without a portal get it; Windows' dialog
    // is the system's, not a Qt widget that a test can fill in.
#if !defined(Q_OS_WIN)
    void realSaveDialog() {
        const QString path = folder.filePath(QStringLiteral("chosen"));
        QString offered;
        bool asksBeforeReplacing = true;
        QStringList filters;
        QString suffix = QStringLiteral("unset");
        DialogGuard::Expect([&](QDialog* opened) {
            auto* dialog = qobject_cast<QFileDialog*>(opened);
            QVERIFY(dialog != nullptr);
            asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameEdit != nullptr);
            offered = nameEdit->text();
            nameEdit->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const auto chosen =
            orvane::ui::RunSaveDialog(nullptr, folder.filePath(QStringLiteral("last.txt")));
        QCOMPARE(offered, QStringLiteral("last.txt"));
        QVERIFY(!asksBeforeReplacing);
        QVERIFY(filters.isEmpty() || filters == QStringList{QStringLiteral("All Files (*)")});
        QCOMPARE(suffix, QString());
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, path);
    }

    // The first save offers a folder that is there: the documents folder, else home, never the
    // folder the program was started from.
    void realSaveDialogStartsInAFolderThatIsThere() {
        const QString home = folder.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const HomeFolder homeFolder(home);
        const auto offeredFolder = [] {
            QString offered;
            DialogGuard::Expect([&](QDialog* opened) {
                auto* dialog = qobject_cast<QFileDialog*>(opened);
                QVERIFY(dialog != nullptr);
                offered = dialog->directory().absolutePath();
                dialog->reject();
            });
            const auto chosen = orvane::ui::RunSaveDialog(nullptr, QString());
            return chosen.has_value() ? QStringLiteral("a file was chosen") : offered;
        };
        QCOMPARE(offeredFolder(), home);  // no Documents
        const QString documents = home + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(offeredFolder(), documents);
    }
#endif
};

ORVANE_GUI_TEST_MAIN(SaveTest)
#include "save_test.moc"
