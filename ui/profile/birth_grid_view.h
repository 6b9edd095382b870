// Orvane: the birth-date grid drawn: the digits of a birth date on the square 4 9 2 over 3 5 7
// over 8 1 6.
#pragma once

#include <QPalette>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>

class QPainter;

namespace orvane::ui {

// How often each digit 1 to 9 occurs: counts[d - 1] for the digit d.
using DigitCounts = std::array<int, 9>;

// Paints the grid into `area` as 3 by 3 cells in the square's order: each cell its digit small
// in the top left corner and, large in the middle, the digit as often as the date has it
// ("111"); the cell of a digit the date lacks is shaded, as the inclusion chart shades a value
// no letter carries. Colours come from `palette`.
void PaintBirthGrid(QPainter& painter, const QRectF& area, const DigitCounts& counts,
                    const QPalette& palette);

// The grid as words, for screen readers, row by row: "4: twice, 9: once, 2: once, 3: none, ...".
QString BirthGridDescription(const DigitCounts& counts);

class BirthGridView : public QWidget {
public:
    explicit BirthGridView(QWidget* parent = nullptr);

    // Repaints only when the counts change: the grid hangs on the date alone.
    void SetCounts(const DigitCounts& counts);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DigitCounts counts_{};
};

}  // namespace orvane::ui
