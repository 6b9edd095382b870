/*
 * Builds the two-person comparison as a grid of labels once, then only changes what the labels
 * say. The constructor walks ReadingLines, makes a rule and a row of labels for each core number,
 * and keeps the label pointers in rows_. Show fills those labels from a PairReading, matching
 * rows_ to the comparison's numbers by position, so both must run in the same order. Column widths
 * are fixed or given a minimum up front, which keeps the grid still as the contents change.
 */
#include "profile/pair_rows.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "profile/elided_label.h"
#include "profile/profile_reading.h"
#include "profile/row_label.h"
#include "profile/wrapped_label.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The grid's columns.
enum PairColumn {
    CaptionColumn,
    // A side, 0 or 1, is added to FirstColumn to find its column, so SecondColumn must come
    // directly after it.
    FirstColumn,
    SecondColumn,
    RelationColumn,
    MeaningColumn,
    // Stays last, so that it equals the number of columns: 5, which is the span of each rule.
    Columns
};

// The characters of a name that its column shows before it ends in "…".
constexpr int NameCharacters = 14;

QStringList RelationTexts() {
    QStringList texts;
    for (const RelationField& relation : Relations) {
        texts << FromEngine(relation.text);
    }
    return texts;
}

}  // namespace

PairRows::PairRows(QWidget* parent, QGridLayout* grid, int captionWidth) {
    // The value labels below get this same font, so the width measured with it fits them.
    const QFont valueFont = ValueFont(parent->font());
    QFont bold = parent->font();
    bold.setBold(true);
    // The values' columns hold a value and the start of a name above it; the relations' column
    // its widest caption and roots. None of them changes width as the names change.
    const int valueWidth = std::max(QFontMetrics(valueFont).horizontalAdvance(QStringLiteral("88")),
                                    QFontMetrics(bold).averageCharWidth() * NameCharacters);
    // The roots are measured in the parent's plain font and the captions in bold; the widest of
    // them all sets the column.
    int relationWidth = parent->fontMetrics().horizontalAdvance(WidestRootsText());
    for (const RelationField& relation : Relations) {
        relationWidth = std::max(
            relationWidth, QFontMetrics(bold).horizontalAdvance(FromEngine(relation.caption)));
    }
    const QStringList relationTexts = RelationTexts();

    // The next free grid row. The names take row 0, the first number's rule row 1 and its labels
    // row 2, the second number's rule row 3 and its labels row 4, and so on.
    int gridRow = 0;
    const char* const nameObjects[] = {"FirstNameHeading", "SecondNameHeading"};
    for (std::size_t side = 0; side < names_.size(); ++side) {
        ElidedLabel* name =
            RowLabel<ElidedLabel>(parent, QString::fromLatin1(nameObjects[side]), true);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        name->setFixedWidth(valueWidth);
        grid->addWidget(name, gridRow, FirstColumn + static_cast<int>(side));
        names_[side] = name;
    }
    ++gridRow;
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        const ReadingLineField& field = ReadingLines[i];
        // The index still counts the skipped lines, so a line's place in ReadingLines can differ
        // from its row's place in rows_.
        if (field.kind != LineKind::CoreNumber) {
            continue;
        }
        const QString key = FromEngine(field.key);
        grid->addWidget(RowRule(parent, key + QStringLiteral("PairRule")), gridRow++, 0, 1,
                        Columns);
        QLabel* caption = RowLabel<QLabel>(parent, key + QStringLiteral("PairCaption"), true);
        caption->setText(FromEngine(field.caption));
        Row row{};
        // Kept because Show looks the caption up in ReadingLines again, where the row's own index
        // in rows_ would not do.
        row.line = i;
        const char* const valueObjects[] = {"FirstValue", "SecondValue"};
        for (std::size_t side = 0; side < row.values.size(); ++side) {
            QLabel* value =
                RowLabel<QLabel>(parent, key + QString::fromLatin1(valueObjects[side]), true);
            value->setFont(valueFont);
            value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            value->setFixedWidth(valueWidth);
            grid->addWidget(value, gridRow, FirstColumn + static_cast<int>(side), Qt::AlignTop);
            row.values[side] = value;
        }

        QVBoxLayout* relationLines = RowCell(parent, key + QStringLiteral("RelationCell"));
        // The layout's parent is the cell widget. It is what goes into the grid, and the two
        // labels are made its children, so the one fixed width bounds both.
        QWidget* relation = relationLines->parentWidget();
        relation->setFixedWidth(relationWidth);
        row.relation = RowLabel<QLabel>(relation, key + QStringLiteral("Relation"), true);
        row.roots = RowLabel<QLabel>(relation, key + QStringLiteral("Roots"), false);
        relationLines->addWidget(row.relation);
        relationLines->addWidget(row.roots);
        // The stretch takes the spare height, which keeps both labels at the top of the cell.
        relationLines->addStretch();

        // The meaning's title, or that there is no pair; the meaning, or the note that says
        // why. The text keeps the room of the longest meaning, so that the rows below stay put
        // while either name is typed.
        QVBoxLayout* lines = RowCell(parent, key + QStringLiteral("PairDetails"));
        QWidget* details = lines->parentWidget();
        row.meaningTitle = RowLabel<QLabel>(details, key + QStringLiteral("PairTitle"), true);
        row.meaning = RowLabel<WrappedLabel>(details, key + QStringLiteral("PairMeaning"), false);
        row.meaning->KeepRoomFor(relationTexts);
        lines->addWidget(row.meaningTitle);
        lines->addWidget(row.meaning);
        lines->addStretch();

        grid->addWidget(caption, gridRow, CaptionColumn, Qt::AlignTop);
        grid->addWidget(relation, gridRow, RelationColumn, Qt::AlignTop);
        // Given no alignment, this cell fills its whole grid area, so the meaning can use the full
        // width and height; AlignTop holds the others to the row's top.
        grid->addWidget(details, gridRow, MeaningColumn);
        ++gridRow;
        // The row holds plain pointers to widgets that belong to their Qt parents, so it must not
        // be used once those are gone.
        rows_.push_back(row);
    }
    grid->addWidget(RowRule(parent, QStringLiteral("PairCountsRule")), gridRow++, 0, 1, Columns);
    QLabel* countsCaption = RowLabel<QLabel>(parent, QStringLiteral("PairCountsCaption"), true);
    countsCaption->setText(FromEngine(CountsCaption));
    counts_ = RowLabel<QLabel>(parent, QStringLiteral("PairCounts"), true);
    grid->addWidget(countsCaption, gridRow, CaptionColumn);
    // Spans every column but the captions': 5 - 1 = 4.
    grid->addWidget(counts_, gridRow, FirstColumn, 1, Columns - FirstColumn);

    grid->setColumnMinimumWidth(CaptionColumn, captionWidth);
    // Only this column has a stretch factor, so extra width goes to the meanings.
    grid->setColumnStretch(MeaningColumn, 1);
}

void PairRows::Show(const PairReading& pair) {
    // The names come first, because the rows below read them back from these labels.
    for (std::size_t side = 0; side < names_.size(); ++side) {
        names_[side]->SetText(FromEngine(pair.people[side].name));
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        // Indexed by row, not by row.line: the comparison must hold at least as many numbers as
        // rows_, one per core number.
        const NumberPair& number = pair.comparison.numbers[i];
        const QString caption = FromEngine(ReadingLines[row.line].caption);
        for (std::size_t side = 0; side < row.values.size(); ++side) {
            // Zero stands for a number that could not be given and shows as NoValue.
            const std::int64_t value = number.values[side];
            QLabel* label = row.values[side];
            // The value with whose number it is, which the label alone does not say.
            ShowValue(label, QStringLiteral("%1 of %2").arg(caption, names_[side]->text()),
                      value != 0 ? QString::number(value) : NoValue);
        }
        // Both branches write the same four labels, so nothing of an earlier pair remains when a
        // row changes between paired and unpaired.
        if (number.paired) {
            const RelationField& relation = RelationFieldOf(number.relation);
            ShowText(row.relation, FromEngine(relation.caption));
            ShowText(row.roots, FromEngine(RootsText(number)));
            row.meaningTitle->setText(FromEngine(relation.title));
            row.meaning->SetText(FromEngine(relation.text));
        } else {
            ShowText(row.relation, QString());
            ShowText(row.roots, QString());
            row.meaningTitle->setText(FromEngine(NoPairTitle));
            row.meaning->SetText(FromEngine(number.note));
        }
    }
    counts_->setText(FromEngine(CountsText(pair.comparison)));
}

}  // namespace orvane::ui
