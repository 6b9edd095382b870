// Orvane: the inclusion chart drawn: how many letters of a name carry each value 1 to 9.
#pragma once

#include <QPalette>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>

#include "orvane/profile.h"

class QPainter;

namespace orvane::ui {

// Paints `chart` into `area` as a 3 by 3 grid of squares, 1 2 3 over 4 5 6 over 7 8 9: each
// square its value small in the top left corner and its count large in the middle; the square
// of a value no letter carries is shaded and shows no count. Colours come from `palette`, so the
// window follows the desktop's scheme and the report passes a light one.
void PaintInclusionChart(QPainter& painter, const QRectF& area, const InclusionChart& chart,
                         const QPalette& palette);

// The shade of a square with nothing in it: a fifth of the text colour in the base.
QColor MissingShade(const QPalette& palette);

// One of the nine squares of a chart drawn 3 by 3: its label, small in the top left corner, and
// what it holds, large in the middle; a square that holds nothing is shaded (MissingShade).
struct ChartSquare {
    QString label;
    QString held;
};

// Paints nine squares into `area`, three a row, row by row, as large as the area lets them be.
// The large text is `largeShare` of a square's side, set smaller where the widest of it would
// not stay inside its square.
void PaintChartSquares(QPainter& painter, const QRectF& area,
                       const std::array<ChartSquare, 9>& squares, qreal largeShare,
                       const QPalette& palette);

// The chart as words, for screen readers: "1: 3 letters, 2: none, ...".
QString InclusionChartDescription(const InclusionChart& chart);

class InclusionChartView : public QWidget {
public:
    explicit InclusionChartView(QWidget* parent = nullptr);

    void SetChart(const InclusionChart& chart);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InclusionChart chart_;
};

}  // namespace orvane::ui
