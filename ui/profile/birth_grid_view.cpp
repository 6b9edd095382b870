/*
 * Turns the digit counts of a birth date into a painted grid and a line of words. Both walk
 * LoShuSquare row by row and look digits up through CountOf, so the picture and the words agree in
 * order. The view holds the counts, and SetCounts renews the description along with the picture.
 */
#include "profile/birth_grid_view.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "orvane/birth_grid.h"
#include "profile/inclusion_chart.h"

namespace orvane::ui {

namespace {

// Takes a digit from 1 to 9; at() throws for any other, 0 included, as its index wraps to a huge
// value.
int CountOf(const DigitCounts& counts, int digit) {
    return counts.at(static_cast<std::size_t>(digit - 1));
}

}  // namespace

void PaintBirthGrid(QPainter& painter, const QRectF& area, const DigitCounts& counts,
                    const QPalette& palette) {
    // In the square's order, each digit as often as the date has it ("111").
    std::array<ChartSquare, 9> squares;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const int digit = LoShuSquare[row][column];
            // The 5 in row 1, column 1 goes to squares[4]; a count of 0 gives an empty string.
            squares[row * 3 + column] = {
                QString::number(digit),
                QString(CountOf(counts, digit), QChar(u'0' + static_cast<char16_t>(digit)))};
        }
    }
    PaintChartSquares(painter, area, squares, 0.36, palette);
}

QString BirthGridDescription(const DigitCounts& counts) {
    QStringList parts;
    for (const auto& row : LoShuSquare) {
        for (const int digit : row) {
            const int count = CountOf(counts, digit);
            parts << QStringLiteral("%1: %2").arg(digit).arg(
                count == 0   ? QStringLiteral("none")
                : count == 1 ? QStringLiteral("once")
                : count == 2 ? QStringLiteral("twice")
                             : QStringLiteral("%1 times").arg(count));
        }
    }
    return parts.join(QStringLiteral(", "));
}

BirthGridView::BirthGridView(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The counts start at zero and SetCounts returns early on equal counts, so the first
    // description must be set here.
    setAccessibleDescription(BirthGridDescription(counts_));
}

void BirthGridView::SetCounts(const DigitCounts& counts) {
    if (counts == counts_) {
        return;
    }
    counts_ = counts;
    setAccessibleDescription(BirthGridDescription(counts_));
    update();
}

QSize BirthGridView::sizeHint() const {
    const int side = fontMetrics().height() * 9;
    return {side, side};
}

void BirthGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBirthGrid(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), counts_, palette());
}

}  // namespace orvane::ui
