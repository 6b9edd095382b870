/*
 * Builds a column of widgets for the chart section, then refills them for each reading. The
 * constructor walks the section's range of ReadingLines, makes a chart or a label by the line's
 * kind, and keeps the line's index in rows_. Show uses that index for both ReadingLines and
 * reading.lines, so the two must keep the same order.
 */
#include "profile/chart_rows.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "profile/inclusion_chart.h"
#include "shared/engine_text.h"

namespace orvane::ui {

ChartRows::ChartRows(QWidget* parent, QVBoxLayout* column) {
    const LineRange lines = SectionLines[static_cast<std::size_t>(ReadingSection::Chart)];
    std::vector<QWidget*> widgets;
    for (std::size_t i = lines.first; i < lines.last; ++i) {
        const ReadingLineField& field = ReadingLines[i];
        const QString key = FromEngine(field.key);
        Row row{i, nullptr, nullptr};
        switch (field.kind) {
            case LineKind::Counts:
                row.chart = new InclusionChartView(parent);
                row.chart->setObjectName(key + QStringLiteral("Chart"));
                row.chart->setAccessibleName(FromEngine(field.caption));
                row.chart->setToolTip(FromEngine(field.about));
                width_ = std::max(width_, row.chart->sizeHint().width());
                widgets.push_back(row.chart);
                break;
            case LineKind::Values:
                row.text = new QLabel(parent);
                row.text->setObjectName(key + QStringLiteral("Label"));
                row.text->setTextFormat(Qt::PlainText);
                row.text->setWordWrap(true);
                row.text->setAccessibleName(FromEngine(field.caption));
                widgets.push_back(row.text);
                break;
            case LineKind::CoreNumber:
            case LineKind::Square:
            case LineKind::Planes:
            case LineKind::Period:
            case LineKind::Stage:
                break;  // in sections of their own
        }
        // A kind without a widget is stored too, with both pointers null; Show's switch passes
        // over the same kinds and so never uses them.
        rows_.push_back(row);
    }
    // Widths wait for this second loop because width_ is final only once each chart has given its
    // size hint; the labels wrap at it too.
    for (QWidget* widget : widgets) {
        widget->setFixedWidth(width_);
        // Goes in before the column's last item, which stays last; the count grows with each
        // insertion, so the widgets keep their order.
        column->insertWidget(column->count() - 1, widget);
    }
}

void ChartRows::Show(const Reading& reading) {
    for (const Row& row : rows_) {
        const ReadingLine& line = reading.lines[row.line];
        switch (ReadingLines[row.line].kind) {
            case LineKind::Counts:
                row.chart->SetChart(reading.chart);
                break;
            case LineKind::Values:
                row.text->setText(FromEngine(ValuesText(ReadingLines[row.line], line)));
                break;
            case LineKind::CoreNumber:
            case LineKind::Square:
            case LineKind::Planes:
            case LineKind::Period:
            case LineKind::Stage:
                break;
        }
    }
}

}  // namespace orvane::ui
