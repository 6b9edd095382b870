#include "profile/grid_rows.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "profile/birth_grid_view.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The line's sentence, then each of its meanings in a paragraph of its own.
QString LineText(const ReadingLineField& field, const ReadingLine& line) {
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

GridRows::GridRows(QWidget* parent, QVBoxLayout* column, int width) : caption_(new QLabel(parent)) {
    const auto section = static_cast<std::size_t>(ReadingSection::Grid);
    caption_->setObjectName(QStringLiteral("GridCaption"));
    caption_->setText(FromEngine(ReadingSections[section].caption));
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    std::vector<QWidget*> widgets{caption_};
    const LineRange lines = SectionLines[section];
    for (std::size_t i = lines.first; i < lines.last; ++i) {
        const ReadingLineField& field = ReadingLines[i];
        // The grid's keys are its JSON members, which the chart's may share: "grid" sets them
        // apart here.
        QString name = FromEngine(field.key);
        name[0] = name[0].toUpper();
        name.prepend(QStringLiteral("grid"));
        Row row{i, nullptr, nullptr};
        if (field.kind == LineKind::Square) {
            row.grid = new BirthGridView(parent);
            row.grid->setObjectName(name + QStringLiteral("View"));
            row.grid->setAccessibleName(FromEngine(field.caption));
            row.grid->setToolTip(FromEngine(field.about));
            widgets.push_back(row.grid);
        } else {
            row.text = new QLabel(parent);
            row.text->setObjectName(name + QStringLiteral("Label"));
            row.text->setTextFormat(Qt::PlainText);
            row.text->setWordWrap(true);
            row.text->setAccessibleName(FromEngine(field.caption));
            widgets.push_back(row.text);
        }
        rows_.push_back(row);
    }
    for (QWidget* widget : widgets) {
        widget->setFixedWidth(width);
        widget->setVisible(false);
        column->insertWidget(column->count() - 1, widget);
    }
}

void GridRows::Show(const Reading& reading) {
    const bool shown = reading.grid.has_value();
    caption_->setVisible(shown);
    for (const Row& row : rows_) {
        QWidget* widget = row.grid != nullptr ? static_cast<QWidget*>(row.grid) : row.text;
        widget->setVisible(shown);
        if (!shown) {
            continue;
        }
        const ReadingLine& line = reading.lines[row.line];
        if (row.grid != nullptr) {
            row.grid->SetCounts(reading.grid->counts);
        } else {
            // A label given its own text again neither changes nor repaints.
            row.text->setText(LineText(ReadingLines[row.line], line));
        }
    }
}

}  // namespace orvane::ui
