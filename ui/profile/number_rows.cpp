#include "profile/number_rows.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "orvane/chain.h"
#include "orvane/meanings.h"
#include "orvane/profile.h"
#include "profile/row_label.h"
#include "profile/wrapped_label.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// Every meaning a number's value can have.
const QStringList& AllMeanings() {
    static const QStringList meanings = [] {
        QStringList texts;
        for (const NumberMeaning& meaning : ValueMeanings) {
            texts << FromEngine(meaning.text);
        }
        return texts;
    }();
    return meanings;
}

// Every marks a number can have, as Marks words them: a master number as the value, or a karmic
// debt on the way to one.
QStringList AllMarks() {
    QStringList marks;
    for (const std::int64_t master : MasterNumbers) {
        marks << FromEngine(Marks(Chain{master}));
    }
    for (const std::int64_t debt : KarmicDebtNumbers) {
        marks << FromEngine(Marks(Reduce(debt, true)));
    }
    return marks;
}

}  // namespace

NumberRows::NumberRows(QWidget* parent, QGridLayout* grid) {
    const QFont valueFont = ValueFont(parent->font());
    const QStringList allMarks = AllMarks();
    int gridRow = 0;
    int captionWidth = 0;
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        const ReadingLineField& field = ReadingLines[i];
        if (field.kind != LineKind::CoreNumber) {
            continue;
        }
        const QString key = FromEngine(field.key);
        if (gridRow > 0) {
            grid->addWidget(RowRule(parent, key + QStringLiteral("Rule")), gridRow++, 0, 1, 3);
        }
        // The caption with the marks under it, in bold: a master number or a karmic debt is
        // seen at once. The first two columns are as wide as their widest possible text.
        QVBoxLayout* headingLines = RowCell(parent, key + QStringLiteral("Heading"));
        QWidget* heading = headingLines->parentWidget();
        QLabel* caption = RowLabel<QLabel>(heading, key + QStringLiteral("Caption"), true);
        caption->setText(FromEngine(field.caption));
        Row row{};
        row.line = i;
        row.marks = RowLabel<QLabel>(heading, key + QStringLiteral("Marks"), true);
        headingLines->addWidget(caption);
        headingLines->addWidget(row.marks);
        headingLines->addStretch();
        captionWidth = std::max(captionWidth, caption->sizeHint().width());
        for (const QString& marks : allMarks) {
            captionWidth =
                std::max(captionWidth, row.marks->fontMetrics().horizontalAdvance(marks));
        }
        row.value = RowLabel<QLabel>(parent, key + QStringLiteral("Value"), true);
        row.value->setFont(valueFont);
        row.value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        row.value->setFixedWidth(QFontMetrics(valueFont).horizontalAdvance(QStringLiteral("88")));

        QVBoxLayout* lines = RowCell(parent, key + QStringLiteral("Details"));
        QWidget* details = lines->parentWidget();
        row.working = RowLabel<WrappedLabel>(details, key + QStringLiteral("Working"), false);
        // The arrows of a working may come from a fallback face with taller lines than the
        // window's (Wine's Tahoma has no arrow): a line with one keeps its room throughout.
        row.working->KeepRoomFor({QStringLiteral("0 \u2192 0")});
        row.meaningTitle = RowLabel<QLabel>(details, key + QStringLiteral("MeaningTitle"), true);
        // The meaning, or the note that says why there is none. Whichever meaning it shows, it
        // keeps the room of the longest, so that the rows below stay put while the user types.
        row.meaning = RowLabel<WrappedLabel>(details, key + QStringLiteral("Meaning"), false);
        for (QLabel* label : {static_cast<QLabel*>(row.working), row.meaningTitle,
                              static_cast<QLabel*>(row.meaning)}) {
            lines->addWidget(label);
        }
        lines->addStretch();

        grid->addWidget(heading, gridRow, 0);
        grid->addWidget(row.value, gridRow, 1, Qt::AlignTop);
        grid->addWidget(details, gridRow, 2);
        ++gridRow;
        rows_.push_back(row);
    }
    // The karmic debts the numbers carry, under them all: they come and go as the user types,
    // and move nothing above them. (The reading's vertical scroll bar always shows, as the form
    // says: one that came and went with them would narrow the texts and move every row.)
    debtsCaption_ = RowLabel<QLabel>(parent, QStringLiteral("DebtsCaption"), true);
    debtsCaption_->setText(QStringLiteral("Karmic debts"));
    debts_ = RowLabel<WrappedLabel>(parent, QStringLiteral("DebtsLabel"), false);
    grid->addWidget(debtsCaption_, gridRow++, 0, 1, 3);
    grid->addWidget(debts_, gridRow++, 0, 1, 3);

    grid->setColumnMinimumWidth(0, captionWidth);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(gridRow, 1);  // the rows keep together at the top
}

void NumberRows::Show(const Reading& reading) {
    QStringList debts;
    for (const Row& row : rows_) {
        const ReadingLine& number = reading.lines[row.line];
        ShowValue(row.value, FromEngine(ReadingLines[row.line].caption),
                  number.given ? QString::number(number.value) : NoValue);
        ShowText(row.marks, FromEngine(number.marks));
        ShowText(row.working, FromEngine(number.working));
        const NumberMeaning* meaning = number.meaning;
        ShowText(row.meaningTitle, meaning ? FromEngine(meaning->title) : QString());
        row.meaning->KeepRoomFor(meaning ? AllMeanings() : QStringList());
        ShowText(row.meaning, FromEngine(meaning ? meaning->text : number.note));
        if (number.debt != nullptr) {
            const QString debt = FromEngine(TitledText(*number.debt));
            if (!debts.contains(debt)) {
                debts << debt;
            }
        }
    }
    debtsCaption_->setVisible(!debts.isEmpty());
    ShowText(debts_, debts.join(QStringLiteral("\n")));
}

}  // namespace orvane::ui
