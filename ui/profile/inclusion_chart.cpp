#include "profile/inclusion_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace orvane::ui {

QColor MissingShade(const QPalette& palette) {
    // A shade that stands out in every scheme. The palette's Mid does not: GTK's dark scheme
    // makes it all but the base colour.
    const QColor base = palette.color(QPalette::Base), text = palette.color(QPalette::Text);
    const auto mix = [](int b, int t) { return (4 * b + t) / 5; };
    return {mix(base.red(), text.red()), mix(base.green(), text.green()),
            mix(base.blue(), text.blue())};
}

void PaintInclusionChart(QPainter& painter, const QRectF& area, const InclusionChart& chart,
                         const QPalette& palette) {
    const qreal side = std::min(area.width(), area.height()) / 3;
    const QPointF origin(area.center().x() - 1.5 * side, area.center().y() - 1.5 * side);
    // The square of the value i + 1: 1 2 3 over 4 5 6 over 7 8 9.
    const auto Square = [&](int i) {
        return QRectF(origin.x() + (i % 3) * side, origin.y() + (i / 3) * side, side, side);
    };
    painter.save();
    QFont small = painter.font();
    small.setPixelSize(std::max(8, static_cast<int>(side * 0.18)));
    const qreal margin = side * 0.08;
    // The counts in one size, set smaller when the longest of them (a name of a million
    // letters) would not stay inside its square.
    QFont large = painter.font();
    large.setPixelSize(std::max(10, static_cast<int>(side * 0.42)));
    large.setBold(true);
    const QString longest =
        QString::number(*std::max_element(chart.counts.begin(), chart.counts.end()));
    const qreal room = side - 2 * margin;
    const qreal width = QFontMetricsF(large, painter.device()).horizontalAdvance(longest);
    if (width > room) {
        large.setPixelSize(std::max(1, static_cast<int>(large.pixelSize() * room / width)));
    }
    const QColor shade = MissingShade(palette);
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
    for (int i = 0; i < 9; ++i) {
        const QRectF square = Square(i);
        painter.setBrush(
            chart.counts[static_cast<std::size_t>(i)] == 0 ? shade : palette.color(QPalette::Base));
        painter.drawRect(square);
    }
    painter.setFont(small);
    for (int i = 0; i < 9; ++i) {
        const QRectF square = Square(i);
        // On the shade the window's text colour reads in light and dark schemes alike.
        const bool missing = chart.counts[static_cast<std::size_t>(i)] == 0;
        painter.setPen(palette.color(missing ? QPalette::WindowText : QPalette::Text));
        painter.drawText(square.adjusted(margin, margin, -margin, -margin),
                         Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
    }
    painter.setFont(large);
    painter.setPen(palette.color(QPalette::Text));
    for (int i = 0; i < 9; ++i) {
        const QRectF square = Square(i);
        if (const std::int64_t count = chart.counts[static_cast<std::size_t>(i)]; count > 0) {
            painter.drawText(square, Qt::AlignCenter, QString::number(count));
        }
    }
    painter.restore();
}

QString InclusionChartDescription(const InclusionChart& chart) {
    QStringList parts;
    for (std::size_t i = 0; i < chart.counts.size(); ++i) {
        const std::int64_t count = chart.counts[i];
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
    setAccessibleDescription(InclusionChartDescription(chart_));
}

void InclusionChartView::SetChart(const InclusionChart& chart) {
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
    PaintInclusionChart(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), chart_, palette());
}

}  // namespace orvane::ui
