/*
 * Draws counts as a 3 by 3 square and says them in words. PaintInclusionChart turns the counts
 * into labels and held texts, and PaintChartSquares does the measuring and drawing for any nine
 * such pairs. The view holds the last chart given, and renews its spoken description and its
 * picture together, only when the counts change.
 */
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
    // Four parts of base to one of text, channel by channel: 255 and 0 give 204, 0 and 255 give
    // 51.
    const auto mix = [](int b, int t) { return (4 * b + t) / 5; };
    return {mix(base.red(), text.red()), mix(base.green(), text.green()),
            mix(base.blue(), text.blue())};
}

void PaintChartSquares(QPainter& painter, const QRectF& area,
                       const std::array<ChartSquare, 9>& squares, qreal largeShare,
                       const QPalette& palette) {
    // The block is sized by the shorter side and centred: an area of 300 by 240 at the origin
    // gives squares of 80, starting at x 30 and y 0.
    const qreal side = std::min(area.width(), area.height()) / 3;
    const QPointF origin(area.center().x() - 1.5 * side, area.center().y() - 1.5 * side);
    const auto Square = [&](std::size_t i) {
        return QRectF(origin.x() + static_cast<qreal>(i % 3) * side,
                      origin.y() + static_cast<qreal>(i / 3) * side, side, side);
    };
    // The caller gets back its own font, pen and brush at the restore.
    painter.save();
    QFont small = painter.font();
    small.setPixelSize(std::max(8, static_cast<int>(side * 0.18)));
    const qreal margin = side * 0.08;
    // What the squares hold in one size, set smaller when the widest of it (the count of a name
    // of a million letters) would not stay inside its square.
    QFont large = painter.font();
    large.setPixelSize(std::max(10, static_cast<int>(side * largeShare)));
    large.setBold(true);
    const QFontMetricsF metrics(large, painter.device());
    qreal width = 0;
    for (const ChartSquare& square : squares) {
        width = std::max(width, metrics.horizontalAdvance(square.held));
    }
    const qreal room = side - 2 * margin;
    if (width > room) {
        // With a side of 100 the room is 84, so a text 120 wide at 42 pixels is set at 29. The
        // floor of 1 is there because Qt takes no pixel size of 0.
        large.setPixelSize(std::max(1, static_cast<int>(large.pixelSize() * room / width)));
    }
    const QColor shade = MissingShade(palette);
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
    // All the squares are filled before any text is drawn, so no fill covers a text, and each text
    // pass sets its font once.
    for (std::size_t i = 0; i < squares.size(); ++i) {
        painter.setBrush(squares[i].held.isEmpty() ? shade : palette.color(QPalette::Base));
        painter.drawRect(Square(i));
    }
    painter.setFont(small);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // On the shade the window's text colour reads in light and dark schemes alike.
        painter.setPen(
            palette.color(squares[i].held.isEmpty() ? QPalette::WindowText : QPalette::Text));
        painter.drawText(Square(i).adjusted(margin, margin, -margin, -margin),
                         Qt::AlignLeft | Qt::AlignTop, squares[i].label);
    }
    painter.setFont(large);
    painter.setPen(palette.color(QPalette::Text));
    for (std::size_t i = 0; i < squares.size(); ++i) {
        if (!squares[i].held.isEmpty()) {
            painter.drawText(Square(i), Qt::AlignCenter, squares[i].held);
        }
    }
    painter.restore();
}

void PaintInclusionChart(QPainter& painter, const QRectF& area, const InclusionChart& chart,
                         const QPalette& palette) {
    // The square of the value i + 1: 1 2 3 over 4 5 6 over 7 8 9; a count of 0 shows nothing.
    std::array<ChartSquare, 9> squares;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const std::int64_t count = chart.counts[i];
        // An empty held text is what makes PaintChartSquares shade the square.
        squares[i] = {QString::number(i + 1), count > 0 ? QString::number(count) : QString()};
    }
    PaintChartSquares(painter, area, squares, 0.42, palette);
}

QString InclusionChartDescription(const InclusionChart& chart) {
    QStringList parts;
    // Counts of 3, 0 and 1 open it as "1: 3 letters, 2: none, 3: 1 letter".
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
    // Set here too, because SetChart returns early for a chart equal to the initial one.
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
    // Nine text lines a side: a font 16 high asks for 144 by 144.
    const int side = fontMetrics().height() * 9;
    return {side, side};
}

void InclusionChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A pen one pixel wide lies half outside the line it draws; the inset keeps the outer edges
    // within the widget.
    PaintInclusionChart(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), chart_, palette());
}

}  // namespace orvane::ui
