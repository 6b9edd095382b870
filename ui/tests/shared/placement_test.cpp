// Where the profile window first shows beside the main window, on a screen of 1000 by 700 pixels
// whose available area starts at (0, 30), with window frames 4 pixels wide and a 20-pixel title.
#include <QTest>

#include "gui_test.h"

#include "shared/placement.h"

using orvane::ui::PlaceBeside;
using orvane::ui::WindowFrame;

namespace {

const QRect Room(0, 30, 1000, 700);

// The owner's frame, its window inside.
WindowFrame Owner(const QRect& outer) {
    return {outer.adjusted(4, 24, -4, -4), outer};
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeBeside_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QRect>("owner");  // its frame; none when empty
        QTest::addColumn<QSize>("placedSize");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("right of the owner, tops level")
            << QSize(300, 400) << QSize(100, 100) << QRect(100, 50, 400, 300) << QSize(300, 400)
            << QPoint(500, 50);
        QTest::newRow("no room right: left of the owner")
            << QSize(300, 400) << QSize(100, 100) << QRect(600, 50, 300, 300) << QSize(300, 400)
            << QPoint(292, 50);
        QTest::newRow("room on neither side: as far right as it goes")
            << QSize(300, 400) << QSize(100, 100) << QRect(100, 50, 800, 300) << QSize(300, 400)
            << QPoint(692, 50);
        QTest::newRow("taller than nine tenths of the room: made shorter, moved up")
            << QSize(300, 900) << QSize(100, 100) << QRect(100, 200, 400, 300) << QSize(300, 602)
            << QPoint(500, 100);
        QTest::newRow("but never below its least size")
            << QSize(300, 900) << QSize(100, 800) << QRect(100, 50, 400, 300) << QSize(300, 800)
            << QPoint(500, 30);
        QTest::newRow("no owner: centred, without a frame")
            << QSize(300, 400) << QSize(100, 100) << QRect() << QSize(300, 400) << QPoint(350, 180);
    }
    void placeBeside() {
        QFETCH(QSize, size);
        QFETCH(QSize, least);
        QFETCH(QRect, owner);
        QFETCH(QSize, placedSize);
        QFETCH(QPoint, position);
        const auto placement = PlaceBeside(
            size, least, Room, owner.isEmpty() ? std::nullopt : std::optional(Owner(owner)));
        QCOMPARE(placement.size, placedSize);
        QCOMPARE(placement.position, position);
    }
};

// Started as every window test is: under Wine the runner hands each the window platform.
ORVANE_GUI_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
