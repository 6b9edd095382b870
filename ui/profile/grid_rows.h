// Orvane: the rows of the birth-date grid in the profile window: its heading, the square drawn
// for the digits' line, and a label for each line read from the grid with the meanings under
// it, made once from ReadingLines and filled from a reading with a birth date.
#pragma once

#include <cstddef>
#include <vector>

#include "orvane/reading.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace orvane::ui {

class BirthGridView;

class GridRows {
public:
    // The rows go into `column` (their widgets children of `parent`) before its last item,
    // `width` wide, as the chart's above them.
    GridRows(QWidget* parent, QVBoxLayout* column, int width);

    // Shows the reading's grid, or nothing when it has none (no birth date).
    void Show(const Reading& reading);

private:
    struct Row {
        std::size_t line;     // in ReadingLines
        BirthGridView* grid;  // a Square line's
        QLabel* text;         // a Values or Planes line's
    };
    QLabel* caption_;
    std::vector<Row> rows_;  // one per line of the grid's section
};

}  // namespace orvane::ui
