// Orvane: the birth-date grid's section of the profile window: a rule and its heading, the
// square drawn for the digits' line and beside it a label for each line read from the grid with
// the meanings under it, made once from ReadingLines and filled from a reading with a birth date.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "orvane/reading.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace orvane::ui {

class BirthGridView;

class GridRows {
public:
    // The section goes into `contents` at `index`, the square `squareWidth` wide, as the chart's
    // above it.
    GridRows(QVBoxLayout* contents, int index, int squareWidth);

    // Shows the reading's grid, or nothing when it has none (no birth date).
    void Show(const Reading& reading);

private:
    struct Row {
        std::size_t line;     // in ReadingLines
        BirthGridView* grid;  // a Square line's
        QLabel* text;         // a Values or Planes line's
    };
    QWidget* section_;
    // The date whose grid the rows show (none: no grid): the grid hangs on it alone, so that a
    // key typed in the name leaves the rows as they are.
    std::optional<Date> shown_;
    std::vector<Row> rows_;  // one per line of the grid's section
};

}  // namespace orvane::ui
