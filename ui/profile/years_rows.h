// Orvane: the rows of the years ahead in the profile window: a row of labels for each personal
// and universal number, and a row of the table of stages for each stage, made once from
// ReadingLines and filled from a reading.
#pragma once

#include <cstddef>
#include <vector>

#include "orvane/reading.h"

class QGridLayout;
class QLabel;
class QTableWidget;
class QWidget;

namespace orvane::ui {

class WrappedLabel;

class YearsRows {
public:
    // The numbers' rows go into `periods` (their labels children of `parent`), their captions'
    // column at least `captionWidth` wide; the stages fill `stages`.
    YearsRows(QWidget* parent, QGridLayout* periods, QTableWidget* stages, int captionWidth);

    // Shows the reading's years; it has them (Reading::on).
    void Show(const Reading& reading);

private:
    struct PeriodRow {
        std::size_t line;  // in ReadingLines
        QLabel* value;
        QLabel* meaningTitle;
        WrappedLabel* meaning;  // none for a line shown briefly
    };
    std::vector<PeriodRow> periodRows_;    // one per Period line
    std::vector<std::size_t> stageLines_;  // the table's rows' lines in ReadingLines
    QTableWidget* stages_;
};

}  // namespace orvane::ui
