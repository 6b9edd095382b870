// The profile window's reading scrolls to whatever takes the keyboard focus inside it, by a
// mnemonic, Tab or Shift+Tab, from the top of the reading where the window opens.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "gui_test.h"
#include "profile/profile_window.h"
#include "window_requests.h"

using orvane::ui::ProfileWindow;

class FocusInViewTest : public QObject, WindowFixture {
    Q_OBJECT

    ProfileWindow* profile = nullptr;

    template <class T>
    T* P(const char* name) {
        return Find<T>(profile, name);
    }

    // The keys of `keys`, each to the widget with the focus, as a user types them.
    static void Type(const QKeySequence& keys) {
        for (int i = 0; i < keys.count(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            QTest::keyClick(focus, keys[i].key(), keys[i].keyboardModifiers());
            QApplication::processEvents();
        }
    }

private slots:
    void init() {
        OpenWindow();
        orvane::ui::ShowProfileOnRequest(*window);
        window->show();
        Name()->setText(QStringLiteral("JOHN SMITH"));
        W<QAction>("NumerologyProfile1")->trigger();
        profile = window->findChild<ProfileWindow*>();
        profile->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(profile));
    }
    void cleanup() { window.reset(); }

    void focusedWidgetScrollsIntoView_data() {
        QTest::addColumn<QString>("start");  // the widget with the focus first
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("focused");  // seen whole in the reading's viewport
        QTest::newRow("Alt+O: the day the years are read on")
            << "DateEdit" << QKeySequence(QStringLiteral("Alt+O")) << "OnEdit";
        QTest::newRow("Alt+O and a letter that is no date")
            << "DateEdit" << QKeySequence(QStringLiteral("Alt+O, X")) << "OnEdit";
        QTest::newRow("Tab past the reading's own stop")
            << "ReduceWordsBox" << QKeySequence(QStringLiteral("Tab, Tab")) << "OnEdit";
        QTest::newRow("Tab on to the day's calendar")
            << "ReduceWordsBox" << QKeySequence(QStringLiteral("Tab, Tab, Tab"))
            << "OnCalendarButton";
        QTest::newRow("Shift+Tab back from Save as PDF into the stages' table")
            << "SavePdfButton" << QKeySequence(QStringLiteral("Shift+Backtab")) << "StagesTable";
    }
    void focusedWidgetScrollsIntoView() {
        QFETCH(QString, start);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, focused);
        QTest::keyClicks(P<QLineEdit>("DateEdit"), QStringLiteral("1984-12-14"));
        auto* area = P<QScrollArea>("ReadingArea");
        QWidget* viewport = area->viewport();
        QWidget* expected = P<QWidget>(focused.toLatin1().constData());
        QTRY_VERIFY(expected->isVisible());
        const auto seen = [&] {
            return viewport->rect().contains(
                QRect(expected->mapTo(viewport, QPoint(0, 0)), expected->size()));
        };
        // The reading at its top, where the window opens, once its rows have settled: the years
        // ahead below what it shows.
        QScrollBar* scroll = area->verticalScrollBar();
        const auto settled = [&] {
            const int range = scroll->maximum();
            QTest::qWait(20);
            return range > 0 && scroll->maximum() == range;
        };
        QTRY_VERIFY(settled());
        scroll->setValue(0);
        QVERIFY2(!seen(), "the widget is in view at the reading's top");
        P<QWidget>(start.toLatin1().constData())->setFocus(Qt::OtherFocusReason);
        Type(keys);
        QCOMPARE(QApplication::focusWidget(), expected);
        QVERIFY(seen());
    }
};

ORVANE_GUI_TEST_MAIN(FocusInViewTest)
#include "focus_in_view_test.moc"
