// The program's windows together: start-up, the About window and how it comes and goes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include "contrast.h"
#include "gui_test.h"
#include "orvane/version.h"
#include "program.h"

class AboutWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;

    template <class T>
    T* A(const char* name) {
        return Find<T>(&program->fAbout, name);
    }

    // "About Orvane" from the main window's command menu.
    void ChooseAbout() { Find<QAction>(&program->fMain, "AboutOrvane1")->trigger(); }

    int AboutWindows() const {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            count += qobject_cast<TfAbout*>(window) != nullptr;
        }
        return count;
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void onlyTheMainWindowShowsAtStart() {
        program->fMain.show();
        QVERIFY(program->fMain.isVisible());
        QVERIFY(!program->fAbout.isVisible());
        QCOMPARE(AboutWindows(), 1);
    }

    // As the window shows: its texts get their fonts and sizes when it first does.
    void layoutAndTexts() {
        ChooseAbout();
        TfAbout& about = program->fAbout;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Orvane"));
        QCOMPARE(about.size(), QSize(272, 191));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QCOMPARE(about.pos(), QPoint(395, 59));
        QVERIFY(
            !(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);

        auto* copyright = A<QLabel>("Label1");
        auto* products = A<QLabel>("Label4");
        auto* tools = A<QLabel>("Label3");
        auto* address = A<QLineEdit>("Edit1");
        QCOMPARE(copyright->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(copyright->width(), 272);
        QCOMPARE(products->geometry().top(), copyright->geometry().bottom() + 1);
        QCOMPARE(tools->geometry(), QRect(0, 175, 272, 16));
        QCOMPARE(address->geometry(), QRect(6, 131, 255, 24));

        QVERIFY(copyright->text().contains(QStringLiteral(ORVANE_VERSION)));
        QVERIFY(copyright->text().contains(QLatin1String("2026 the Orvane developers")));
        QVERIFY(copyright->text().contains(QLatin1String("freely")));
        QCOMPARE(products->text(), Find<QLabel>(&program->fMain, "Label10")->text());
        // The window has no links, and its text sends nobody looking for them.
        QCOMPARE(products->text(),
                 QStringLiteral("Also from the Orvane developers: small, friendly tools for names, "
                                "numbers and calendars, each one free to use and to share."));
        QVERIFY(tools->text().contains(QLatin1String("C++")));
        QVERIFY(tools->text().contains(QLatin1String("Qt")));
        QCOMPARE(address->text(), QStringLiteral("https://www.orvane.example/"));

        for (QLabel* label : {copyright, products, tools}) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(label->font().pixelSize(), 13);
        }
        QCOMPARE(address->palette().color(QPalette::Text), QColor(204, 0, 0));
        QCOMPARE(address->palette().color(QPalette::Base), about.palette().color(QPalette::Window));
        QCOMPARE(address->font().pixelSize(), 13);
    }

    // The two wrapped texts, in their measured faces, end above the address.
    void textsEndAboveTheAddress() {
        if (const QString why = WhyNotTheMeasuredFaces(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        ChooseAbout();
        QVERIFY(A<QLabel>("Label4")->geometry().bottom() < A<QLineEdit>("Edit1")->geometry().top());
    }

    // The About window belongs to the main window: the window manager is told so
    // (WM_TRANSIENT_FOR on X11), and does not list it as a second application window.
    void belongsToTheMainWindow() {
        program->fMain.show();
        ChooseAbout();
        // A dialog-type window is what Qt marks as transient for its parent on X11.
        QCOMPARE(program->fAbout.windowType(), Qt::Dialog);
        QVERIFY(program->fAbout.windowHandle() != nullptr);
        QCOMPARE(program->fAbout.windowHandle()->transientParent(), program->fMain.windowHandle());
        QVERIFY(!program->fAbout.isModal());
    }

    // Every text keeps 4.5:1 contrast with what is behind it, in a light and in a dark desktop
    // colour scheme.
    void textsAreReadable_data() { AddSchemeRows(); }
    void textsAreReadable() {
        QFETCH(bool, dark);
        const ColourScheme scheme(dark);
        program = std::make_unique<Program>();
        ChooseAbout();
        QVERIFY(program->fAbout.isVisible());
        const QStringList unreadable = UnreadableTexts(&program->fAbout);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

    // "About Orvane" shows the one window, with its address selected and nothing else to focus.
    void commandShowsTheOneWindow() {
        program->fMain.show();
        ChooseAbout();
        QVERIFY(program->fAbout.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&program->fAbout));
        auto* address = A<QLineEdit>("Edit1");
        QCOMPARE(QApplication::focusWidget(), address);
        QCOMPARE(address->selectedText(), address->text());
        ChooseAbout();
        QCOMPARE(AboutWindows(), 1);
        QVERIFY(program->fAbout.isVisible());
    }

    void closingHidesAndTheWindowComesBackWhereItWas() {
        ChooseAbout();
        program->fAbout.move(300, 200);
        const QPoint moved = program->fAbout.pos();
        QVERIFY(program->fAbout.close());
        QVERIFY(!program->fAbout.isVisible());
        ChooseAbout();
        QVERIFY(program->fAbout.isVisible());
        QCOMPARE(program->fAbout.pos(), moved);
        for (int i = 0; i < 200; ++i) {
            QVERIFY(program->fAbout.close());
            ChooseAbout();
        }
        QCOMPARE(program->fAbout.pos(), moved);
        QCOMPARE(AboutWindows(), 1);
    }

    void keysNeitherCloseNorEdit() {
        ChooseAbout();
        QVERIFY(QTest::qWaitForWindowActive(&program->fAbout));
        auto* address = A<QLineEdit>("Edit1");
        QVERIFY(address->isReadOnly());
        const QString text = address->text();
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_X,
                            Qt::Key_Backspace, Qt::Key_Delete}) {
            QTest::keyClick(address, key);
            QVERIFY(program->fAbout.isVisible());
            QCOMPARE(address->text(), text);
        }
    }

    // Closing the main window ends the program, also while the About window shows.
    void closingTheMainWindowEnds() {
        program->fMain.show();
        ChooseAbout();
        QTimer::singleShot(0, &program->fMain, [this] { program->fMain.close(); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        bool timedOut = false;
        connect(&failsafe, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            QApplication::quit();
        });
        failsafe.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    // Without a display the program says what is missing, instead of Qt's abort. Only X11 and
    // Wayland systems can be without one.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    void noDisplayIsExplained() {
        QProcess orvane;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        orvane.setProcessEnvironment(environment);
        orvane.start(QStringLiteral(ORVANE_PROGRAM), {});
        QVERIFY(orvane.waitForFinished(10000));
        QCOMPARE(orvane.exitStatus(), QProcess::NormalExit);
        QCOMPARE(orvane.exitCode(), 1);
        QVERIFY(orvane.readAllStandardError().contains("xvfb-run"));
    }
#endif
};

ORVANE_GUI_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
