/*
 * Shows the periods and the stages of a reading, the first as rows of labels in a grid, the second
 * as a table. The constructor makes every label and cell once, from the fixed list ReadingLines,
 * and settles the sizes; Show then only replaces texts, tooltips and colours, and can be called
 * again for each new reading. The two are tied by index: each row remembers its place in
 * ReadingLines, and Show reads the same place in the reading's lines. The grid and the table come
 * from the caller.
 */
#include "profile/years_rows.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "orvane/meanings.h"
#include "profile/row_label.h"
#include "profile/wrapped_label.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The meanings of every personal number, and of every stage.
QStringList PeriodMeaningTexts() {
    QStringList texts;
    for (const NumberMeaning& meaning : PeriodMeanings) {
        texts << FromEngine(meaning.text);
    }
    return texts;
}

// The columns of the table of stages.
enum StageColumn {
    StageCaptionColumn,
    StageValueColumn,
    StageAgesColumn,
    StageYearsColumn,
    StageMeaningColumn,
    StageNowColumn,
    // The number of columns, so it stays last: it sizes the table here and the array of texts in
    // Show.
    StageColumns
};
// Matched to the columns by position, so the order must be that of StageColumn.
const QStringList StageHeadings{QStringLiteral("Stage"),   QStringLiteral("Number"),
                                QStringLiteral("Ages"),    QStringLiteral("Years"),
                                QStringLiteral("Meaning"), QStringLiteral("Now")};
// In words, which a screen reader reads as they stand; the row's highlight marks it to the eye.
const QString NowText = FromEngine(NowWord);

}  // namespace

YearsRows::YearsRows(QWidget* parent, QGridLayout* periods, QTableWidget* stages, int captionWidth)
    : stages_(stages) {
    QWidget* contents = parent;
    QGridLayout* grid = periods;
    const QStringList meanings = PeriodMeaningTexts();
    int gridRow = 0;
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        const ReadingLineField& field = ReadingLines[i];
        if (field.kind == LineKind::Stage) {
            // The table's row n shows the line stageLines_[n]; Show finds its lines through the
            // same list.
            stageLines_.push_back(i);
        }
        if (field.kind != LineKind::Period) {
            continue;
        }
        const QString key = FromEngine(field.key);
        QLabel* caption = RowLabel<QLabel>(contents, key + QStringLiteral("Caption"), true);
        caption->setText(FromEngine(field.caption));
        // The braces leave `meaning` null for an aside line, and Show tests for that.
        PeriodRow row{};
        row.line = i;
        row.value = RowLabel<QLabel>(contents, key + QStringLiteral("Value"), true);
        row.value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Measured after RowLabel has made the font bold. One width for one digit or two keeps the
        // meanings beside it from shifting when a 9 becomes an 11.
        row.value->setFixedWidth(row.value->fontMetrics().horizontalAdvance(QStringLiteral("88")));
        row.meaningTitle = RowLabel<QLabel>(contents, key + QStringLiteral("MeaningTitle"), true);
        QVBoxLayout* lines = RowCell(contents, key + QStringLiteral("Details"));
        lines->addWidget(row.meaningTitle);
        // A universal number is the same for everyone: its meaning's title says enough.
        if (!field.aside) {
            row.meaning = RowLabel<WrappedLabel>(contents, key + QStringLiteral("Meaning"), false);
            // Room for the tallest of all the meanings, so the rows below stay in place as Show
            // changes the text, as long as there is a meaning to show.
            row.meaning->KeepRoomFor(meanings);
            lines->addWidget(row.meaning);
        }
        grid->addWidget(caption, gridRow, 0, Qt::AlignTop);
        grid->addWidget(row.value, gridRow, 1, Qt::AlignTop);
        // RowCell returns the column of labels; the widget that goes into the grid is the cell it
        // belongs to.
        grid->addWidget(lines->parentWidget(), gridRow, 2);
        ++gridRow;
        periodRows_.push_back(row);
    }
    grid->setColumnMinimumWidth(0, captionWidth);
    grid->setColumnStretch(2, 1);

    QTableWidget* table = stages_;
    table->setColumnCount(StageColumns);
    table->setHorizontalHeaderLabels(StageHeadings);
    table->setRowCount(static_cast<int>(stageLines_.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const ReadingLineField& field = ReadingLines[stageLines_[static_cast<std::size_t>(row)]];
        for (int column = 0; column < StageColumns; ++column) {
            // Every cell gets its item here, which the table then owns. Show uses item() without a
            // test, and that would be null for a cell left out.
            auto* item = new QTableWidgetItem();
            // Enabled alone: the texts are not greyed, and cells can be neither selected nor
            // edited.
            item->setFlags(Qt::ItemIsEnabled);
            table->setItem(row, column, item);
        }
        table->item(row, StageCaptionColumn)->setText(FromEngine(field.caption));
    }
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(StageMeaningColumn, QHeaderView::Stretch);
    header->setHighlightSections(false);
    // Every row in sight, and widths that hold the widest texts, so that nothing moves as the
    // dates change.
    const QFontMetrics metrics(table->font());
    const int widest = metrics.horizontalAdvance(QStringLiteral("0000\u20130000")) + 16;
    for (const int column : {StageAgesColumn, StageYearsColumn}) {
        // The mode comes before the size: a section that resizes to its contents would go on
        // following its texts instead of keeping this width.
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, widest);
    }
    header->setSectionResizeMode(StageNowColumn, QHeaderView::Fixed);
    // Wide enough for the word even while no row has it, so the columns hold still when the mark
    // comes or goes.
    header->resizeSection(StageNowColumn, metrics.horizontalAdvance(NowText) + 16);
    table->resizeRowsToContents();
    // The rows' heights must be settled before they are added up. A header of 25, a frame of 1 on
    // both edges and ten rows of 30 make 25 + 2 + 300 = 327.
    int height = header->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row) {
        height += table->rowHeight(row);
    }
    table->setFixedHeight(height);
}

// Does not look at `reading.on`: the lines are shown as they stand.
void YearsRows::Show(const Reading& reading) {
    for (const PeriodRow& row : periodRows_) {
        const ReadingLine& line = reading.lines[row.line];
        ShowValue(row.value, FromEngine(ReadingLines[row.line].caption),
                  QString::number(line.value));
        row.value->setToolTip(FromEngine(line.working));
        // A line without a meaning keeps its value on show, while its title and text are hidden.
        ShowText(row.meaningTitle, line.meaning ? FromEngine(line.meaning->title) : QString());
        if (row.meaning != nullptr) {
            ShowText(row.meaning, line.meaning ? FromEngine(line.meaning->text) : QString());
        }
    }
    QTableWidget* table = stages_;
    const QPalette palette = table->palette();
    for (int row = 0; row < table->rowCount(); ++row) {
        const std::size_t index = stageLines_[static_cast<std::size_t>(row)];
        const ReadingLine& line = reading.lines[index];
        const QString meaningTitle = line.meaning ? FromEngine(line.meaning->title) : QString();
        // In the order of StageColumn, since the loop below takes each text by its column's
        // number.
        const QString texts[StageColumns] = {
            FromEngine(ReadingLines[index].caption),
            QString::number(line.value),
            FromEngine(RangeText(line.fromAge, line.toAge)),
            FromEngine(RangeText(line.years.fromYear, line.years.toYear)),
            meaningTitle,
            line.current ? NowText : QString()};
        // The current stage in the palette's highlight and bold, and "now" in words for a
        // screen reader.
        for (int column = 0; column < StageColumns; ++column) {
            QTableWidgetItem* item = table->item(row, column);
            item->setText(texts[column]);
            // Starts from the table's font each time, and the brushes are set in both cases, so a
            // row that is no longer current loses its bold and highlight. An empty brush gives the
            // cell back the table's own colours.
            QFont font = table->font();
            font.setBold(line.current);
            item->setFont(font);
            item->setBackground(line.current ? palette.brush(QPalette::Highlight) : QBrush());
            item->setForeground(line.current ? palette.brush(QPalette::HighlightedText) : QBrush());
            // The whole meaning, on every cell of the row, as the table itself has only its title.
            item->setToolTip(line.meaning ? FromEngine(TitledText(*line.meaning)) : QString());
        }
    }
}

}  // namespace orvane::ui
