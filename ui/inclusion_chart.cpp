/*
 * Draws nine letter counts as a three-by-three grid of numbered squares and puts the same counts
 * into words for assistive technology. The painting function takes its painter, area and palette
 * from the caller, so it does not depend on the widget. The widget keeps the current chart, and a
 * changed one refreshes both the description and the picture.
 */
#include "inclusion_chart.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace orvane::ui {

void PaintInclusionChart(QPainter& painter, const QRectF& area, const InclusionChart& chart,
                         const QPalette& palette) {
    // The grid stays square and centred: an area of 300 by 240 gives side 80 and an origin 30 from
    // the left edge.
    const qreal side = std::min(area.width(), area.height()) / 3;
    const QPointF origin(area.center().x() - 1.5 * side, area.center().y() - 1.5 * side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = painter.font();
    // The lower bounds keep the text legible in a tiny area and the pixel size above zero, which
    // setPixelSize requires.
    small.setPixelSize(std::max(8, static_cast<int>(side * 0.18)));
    QFont large = painter.font();
    large.setPixelSize(std::max(10, static_cast<int>(side * 0.42)));
    large.setBold(true);
    for (int i = 0; i < 9; ++i) {
        // Squares fill row by row: i = 5 lands in column 2, row 1, and is labelled 6.
        const QRectF square(origin.x() + (i % 3) * side, origin.y() + (i / 3) * side, side, side);
        const std::int64_t count = chart.counts[static_cast<std::size_t>(i)];
        painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
        painter.setBrush(count == 0 ? palette.color(QPalette::Mid) : palette.color(QPalette::Base));
        painter.drawRect(square);
        painter.setPen(palette.color(count == 0 ? QPalette::BrightText : QPalette::Text));
        const qreal margin = side * 0.08;
        painter.setFont(small);
        painter.drawText(square.adjusted(margin, margin, -margin, -margin),
                         Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
        // An empty square shows its number alone, on the darker fill.
        if (count > 0) {
            painter.setFont(large);
            painter.drawText(square, Qt::AlignCenter, QString::number(count));
        }
    }
    painter.restore();
}

QString InclusionChartDescription(const InclusionChart& chart) {
    QStringList parts;
    for (std::size_t i = 0; i < chart.counts.size(); ++i) {
        const std::int64_t count = chart.counts[i];
        // Counts of 3, 0 and 1 begin the text as "1: 3 letters, 2: none, 3: 1 letter".
        parts << QStringLiteral("%1: %2").arg(i + 1).arg(
            count == 0   ? QStringLiteral("none")
            : count == 1 ? QStringLiteral("1 letter")
                         : QStringLiteral("%1 letters").arg(count));
    }
    return parts.join(QStringLiteral(", "));
}

InclusionChartView::InclusionChartView(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(QStringLiteral("Inclusion chart"));
    setAccessibleDescription(InclusionChartDescription(chart_));
}

void InclusionChartView::SetChart(const InclusionChart& chart) {
    // Equal counts need neither a repaint nor a new description.
    if (chart.counts == chart_.counts) {
        return;
    }
    chart_ = chart;
    setAccessibleDescription(InclusionChartDescription(chart_));
    update();
}

QSize InclusionChartView::sizeHint() const {
    const int side = fontMetrics().height() * 9;
    return {side, side};
}

void InclusionChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The half-pixel inset keeps the one-pixel outline, which is centred on the square's edge,
    // inside the widget.
    PaintInclusionChart(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), chart_, palette());
}

}  // namespace orvane::ui
