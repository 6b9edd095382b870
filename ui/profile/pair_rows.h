// Orvane: the rows of two people side by side in the profile window: the two names over their
// columns, a row of labels for each core number, and the counts, made once from ReadingLines and
// filled from a comparison.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "orvane/compatibility.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace orvane::ui {

class ElidedLabel;
class WrappedLabel;

class PairRows {
public:
    // The rows go into `grid` (their labels children of `parent`), their captions' column at
    // least `captionWidth` wide.
    PairRows(QWidget* parent, QGridLayout* grid, int captionWidth);

    // Shows the two people's numbers and how each pair meets; both have a name.
    void Show(const PairReading& pair);

private:
    struct Row {
        std::size_t line;  // in ReadingLines
        std::array<QLabel*, 2> values;
        QLabel* relation;
        QLabel* roots;  // "roots 8 and 2", shown where they are not the values
        QLabel* meaningTitle;
        WrappedLabel* meaning;  // or the note that says why there is no pair
    };
    std::array<ElidedLabel*, 2> names_;
    std::vector<Row> rows_;  // one per core number of ReadingLines
    QLabel* counts_;
};

}  // namespace orvane::ui
