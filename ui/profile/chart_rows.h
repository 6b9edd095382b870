// Orvane: the rows of the inclusion chart in the profile window: the chart drawn for a line of
// counts, and a label for each line read from the chart, made once from ReadingLines and filled
// from a reading.
#pragma once

#include <cstddef>
#include <vector>

#include "orvane/reading.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace orvane::ui {

class InclusionChartView;

class ChartRows {
public:
    // The rows go into `column` (their widgets children of `parent`) before its last item, the
    // stretch that keeps them together at the top.
    ChartRows(QWidget* parent, QVBoxLayout* column);

    // The column's one width, whatever its lines say: a column that widened with "Karmic
    // lessons: 2, 3, 4, 6, 8 and 9" would narrow the numbers' texts and move every row.
    int Width() const { return width_; }

    void Show(const Reading& reading);

private:
    struct Row {
        std::size_t line;           // in ReadingLines
        InclusionChartView* chart;  // a Counts line's
        QLabel* text;               // a Values line's
    };
    std::vector<Row> rows_;  // one per line of the chart's section
    int width_ = 0;
};

}  // namespace orvane::ui
