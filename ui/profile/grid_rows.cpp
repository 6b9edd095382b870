/*
 * Builds a hidden section once and refills it as readings come. The constructor walks the grid
 * section's range of ReadingLines and makes for each line either a drawn square or a text label,
 * remembering the line's index. Show uses that index to pair the line's fixed field with the
 * reading's line of the same index, and skips the work while the birth date it last showed still
 * holds.
 */
#include "profile/grid_rows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "profile/birth_grid_view.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The line's sentence, then each of its meanings in a paragraph of its own.
QString LineText(const ReadingLineField& field, const ReadingLine& line) {
    // A line of planes carries its meanings in the planes themselves, and one without planes is
    // its sentence alone; the other kinds have theirs looked up from their values.
    QStringList paragraphs;
    if (field.kind == LineKind::Planes) {
        paragraphs << FromEngine(PlanesText(field, line));
        for (const GridLine* plane : line.planes) {
            paragraphs << FromEngine(MeaningParagraph(plane->name, plane->meaning));
        }
    } else {
        paragraphs << FromEngine(ValuesText(field, line));
        for (const NumberMeaning* meaning : MeaningsOfValues(field, line)) {
            paragraphs << FromEngine(MeaningParagraph(*meaning));
        }
    }
    return paragraphs.join(QStringLiteral("\n"));
}

}  // namespace

GridRows::GridRows(QVBoxLayout* contents, int index, int squareWidth) : section_(new QWidget) {
    section_->setObjectName(QStringLiteral("GridSection"));
    auto* layout = new QVBoxLayout(section_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* rule = new QFrame(section_);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    const auto section = static_cast<std::size_t>(ReadingSection::Grid);
    auto* caption = new QLabel(section_);
    caption->setObjectName(QStringLiteral("GridCaption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setText(FromEngine(ReadingSections[section].caption));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    auto* body = new QHBoxLayout;
    layout->addLayout(body);
    auto* texts = new QVBoxLayout;
    const LineRange lines = SectionLines[section];
    // The range is half-open: `last` is the first line past the section.
    for (std::size_t i = lines.first; i < lines.last; ++i) {
        const ReadingLineField& field = ReadingLines[i];
        // The grid's keys are its JSON members, which the chart's may share: "grid" sets them
        // apart here.
        QString name = FromEngine(field.key);
        // Needs a key that is not empty. A key "abc" of a text line gives "gridAbcLabel".
        name[0] = name[0].toUpper();
        name.prepend(QStringLiteral("grid"));
        Row row{i, nullptr, nullptr};
        if (field.kind == LineKind::Square) {
            row.grid = new BirthGridView(section_);
            row.grid->setObjectName(name + QStringLiteral("View"));
            row.grid->setAccessibleName(FromEngine(field.caption));
            row.grid->setToolTip(FromEngine(field.about));
            row.grid->setFixedSize(squareWidth, squareWidth);
            body->addWidget(row.grid, 0, Qt::AlignTop);
        } else {
            row.text = new QLabel(section_);
            row.text->setObjectName(name + QStringLiteral("Label"));
            row.text->setTextFormat(Qt::PlainText);
            row.text->setWordWrap(true);
            row.text->setAccessibleName(FromEngine(field.caption));
            texts->addWidget(row.text);
        }
        rows_.push_back(row);
    }
    texts->addStretch(1);
    body->addLayout(texts, 1);
    // Hidden to match the empty shown_: Show returns early for a first reading without a grid and
    // leaves it so.
    section_->setVisible(false);
    contents->insertWidget(index, section_);
}

void GridRows::Show(const Reading& reading) {
    // A date without a grid counts as none, so going from a hidden section to another reading
    // without a grid changes nothing here.
    const std::optional<Date> born = reading.grid ? reading.born : std::nullopt;
    if (born == shown_) {
        return;
    }
    shown_ = born;
    section_->setVisible(reading.grid.has_value());
    if (!reading.grid) {
        return;
    }
    for (const Row& row : rows_) {
        // Each row has exactly one of the two widgets.
        if (row.grid != nullptr) {
            row.grid->SetCounts(reading.grid->counts);
        } else {
            // A label given its own text again neither changes nor repaints.
            row.text->setText(LineText(ReadingLines[row.line], reading.lines[row.line]));
        }
    }
}

}  // namespace orvane::ui
