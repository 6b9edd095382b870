// The stages picture as the profile window shows it, for people whose age on the day falls at a
// stage's middle, its first or last year, at the start of life or far on: the age's line never
// runs through a stage's number.
#include <QAction>
#include <QTest>

#include "gui_test.h"
#include "profile/profile_reading.h"
#include "profile/profile_window.h"
#include "profile/stage_chart.h"
#include "window_requests.h"

using orvane::Date;
using orvane::ui::StageBands;
using orvane::ui::StageChartLayout;
using orvane::ui::StageChartView;

Q_DECLARE_METATYPE(Date)

namespace {

// The room a line of `width` takes along `piece`, which runs down the picture.
QRectF Room(const QLineF& piece, qreal width) {
    return QRectF(QPointF(piece.x1() - width / 2, std::min(piece.y1(), piece.y2())),
                  QPointF(piece.x1() + width / 2, std::max(piece.y1(), piece.y2())));
}

QStringList Texts(const std::vector<StageChartLayout::Text>& texts) {
    QStringList list;
    for (const StageChartLayout::Text& text : texts) {
        list << text.text;
    }
    return list;
}

}  // namespace

class StageChartTest : public QObject, WindowFixture {
    Q_OBJECT

    QFont font;  // the profile window's picture's
    int width = 0, height = 0;

private slots:
    void initTestCase() {
        OpenWindow();
        orvane::ui::ShowProfileOnRequest(*window);
        window->show();
        Name()->setText(QStringLiteral("JOHN SMITH"));
        W<QAction>("NumerologyProfile1")->trigger();
        auto* profile = window->findChild<orvane::ui::ProfileWindow*>();
        QVERIFY(QTest::qWaitForWindowExposed(profile));
        // The years ahead shown, the picture among them.
        QTest::keyClicks(Find<QLineEdit>(profile, "DateEdit"), QStringLiteral("1989-11-29"));
        const auto* view = Find<StageChartView>(profile, "StagesView");
        QTRY_COMPARE(view->height(), view->sizeHint().height());
        font = view->font();
        width = view->width();
        height = view->height();
        window.reset();
    }

    void numbersStayClearOfTheAgesLine_data() {
        QTest::addColumn<Date>("born");
        QTest::addColumn<Date>("on");
        QTest::addColumn<double>("widthShare");  // of the window's picture
        QTest::addColumn<bool>("lineGivesWay");  // no room beside the line for a number
        // 11 + 29 (-> 11) + 1989 (-> 9) = 31 -> 4: the first stages end at 32, the next run
        // from 33 to 41 (the challenge 7, the pinnacle 11 + 9 = 20 -> 2), the second period
        // cycle from 33 to 59.
        const Date born{1989, 11, 29};
        QTest::newRow("37: a stage's middle") << born << Date{2026, 12, 17} << 1.0 << false;
        QTest::newRow("33: a stage's first year") << born << Date{2022, 12, 17} << 1.0 << false;
        QTest::newRow("41: a stage's last year") << born << Date{2030, 12, 17} << 1.0 << false;
        QTest::newRow("0: the birth date") << born << born << 1.0 << false;
        QTest::newRow("16: the middle of the first stages")
            << born << Date{2006, 1, 1} << 1.0 << false;
        QTest::newRow("46: a long period cycle's middle")
            << born << Date{2036, 1, 1} << 1.0 << false;
        QTest::newRow("70: the last stages, which run on")
            << born << Date{2060, 1, 1} << 1.0 << false;
        // 12 + 14 (-> 5) + 1984 (-> 22): the stages from 34 to 42, 42 at their end.
        QTest::newRow("another life, 42: a stage's last year")
            << Date{1984, 12, 14} << Date{2026, 12, 17} << 1.0 << false;
        QTest::newRow("37 in a narrow picture") << born << Date{2026, 12, 17} << 0.4 << true;
    }
    void numbersStayClearOfTheAgesLine() {
        QFETCH(Date, born);
        QFETCH(Date, on);
        QFETCH(double, widthShare);
        QFETCH(bool, lineGivesWay);
        const StageBands bands = orvane::ui::StageBandsOf(
            orvane::ui::ReadPerson({.name = QStringLiteral("JOHN SMITH"), .born = born, .on = on}));
        QVERIFY(bands.age.has_value());
        StageChartView view;
        view.setFont(font);
        view.resize(static_cast<int>(width * widthShare), height);
        view.SetBands(bands);
        view.grab();  // painted as it is laid out
        const StageChartLayout layout = view.Layout();

        // The line leaves none of the numbers out that the picture shows without it.
        StageBands ageless = bands;
        ageless.age.reset();
        view.SetBands(ageless);
        QCOMPARE(Texts(layout.numbers), Texts(view.Layout().numbers));

        QVERIFY(!layout.ageLine.empty());
        QCOMPARE(layout.ageLine.size() > 1, lineGivesWay);
        qreal lineTop = layout.ageLine.front().y1(), lineBottom = layout.ageLine.back().y2();
        for (const QLineF& piece : layout.ageLine) {
            QCOMPARE(piece.x1(), piece.x2());
            for (const StageChartLayout::Text& number : layout.numbers) {
                QVERIFY2(!Room(piece, layout.ageLineWidth).intersects(number.rect),
                         qPrintable(QStringLiteral("the line runs through %1").arg(number.text)));
            }
        }
        // Across every band, and each number in its own stage's box.
        QVERIFY(lineTop <= layout.boxes.front().rect.top());
        QVERIFY(lineBottom >= layout.boxes.back().rect.bottom());
        for (const StageChartLayout::Text& number : layout.numbers) {
            QVERIFY(std::any_of(
                layout.boxes.begin(), layout.boxes.end(),
                [&](const StageChartLayout::Box& box) { return box.rect.contains(number.rect); }));
        }
    }
};

ORVANE_GUI_TEST_MAIN(StageChartTest)
#include "stage_chart_test.moc"
