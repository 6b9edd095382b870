// Orvane: the rows of the core numbers in the profile window: for each, its caption and marks,
// its value, its working and its meaning, and under them all the karmic debts the numbers carry;
// made once from ReadingLines and filled from a reading.
#pragma once

#include <cstddef>
#include <vector>

#include "orvane/reading.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace orvane::ui {

class WrappedLabel;

class NumberRows {
public:
    // The rows go into `grid` (their labels children of `parent`), whose first column becomes as
    // wide as its widest possible text, so that nothing moves sideways as the numbers change.
    NumberRows(QWidget* parent, QGridLayout* grid);

    void Show(const Reading& reading);

private:
    struct Row {
        std::size_t line;  // in ReadingLines
        QLabel* value;
        QLabel* marks;
        WrappedLabel* working;
        QLabel* meaningTitle;
        WrappedLabel* meaning;  // or the note that says why there is none
    };
    std::vector<Row> rows_;  // one per core number of ReadingLines
    QLabel* debtsCaption_ = nullptr;
    WrappedLabel* debts_ = nullptr;  // the meanings of the karmic debts that the numbers carry
};

}  // namespace orvane::ui
