#include "profile/birth_grid_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "orvane/birth_grid.h"
#include "profile/inclusion_chart.h"

namespace orvane::ui {

namespace {

int CountOf(const DigitCounts& counts, int digit) {
    return counts.at(static_cast<std::size_t>(digit - 1));
}

}  // namespace

void PaintBirthGrid(QPainter& painter, const QRectF& area, const DigitCounts& counts,
                    const QPalette& palette) {
    const qreal side = std::min(area.width(), area.height()) / 3;
    const QPointF origin(area.center().x() - 1.5 * side, area.center().y() - 1.5 * side);
    const auto cell = [&](std::size_t row, std::size_t column) {
        return QRectF(origin.x() + static_cast<qreal>(column) * side,
                      origin.y() + static_cast<qreal>(row) * side, side, side);
    };
    painter.save();
    QFont small = painter.font();
    small.setPixelSize(std::max(8, static_cast<int>(side * 0.18)));
    const qreal margin = side * 0.08;
    // The repeated digits in one size, set smaller when the longest would not stay inside.
    QFont large = painter.font();
    large.setPixelSize(std::max(10, static_cast<int>(side * 0.36)));
    large.setBold(true);
    const int most = *std::max_element(counts.begin(), counts.end());
    const qreal room = side - 2 * margin;
    const qreal width =
        QFontMetricsF(large, painter.device()).horizontalAdvance(QString(most, u'8'));
    if (width > room) {
        large.setPixelSize(std::max(1, static_cast<int>(large.pixelSize() * room / width)));
    }
    const QColor shade = MissingShade(palette);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const int digit = LoShuSquare[row][column];
            const int count = CountOf(counts, digit);
            const QRectF square = cell(row, column);
            painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
            painter.setBrush(count == 0 ? shade : palette.color(QPalette::Base));
            painter.drawRect(square);
            // On the shade the window's text colour reads in light and dark schemes alike.
            painter.setPen(palette.color(count == 0 ? QPalette::WindowText : QPalette::Text));
            painter.setFont(small);
            painter.drawText(square.adjusted(margin, margin, -margin, -margin),
                             Qt::AlignLeft | Qt::AlignTop, QString::number(digit));
            if (count > 0) {
                painter.setFont(large);
                painter.drawText(square, Qt::AlignCenter,
                                 QString(count, QChar(u'0' + static_cast<char16_t>(digit))));
            }
        }
    }
    painter.restore();
}

QString BirthGridDescription(const DigitCounts& counts) {
    QStringList parts;
    for (const auto& row : LoShuSquare) {
        for (const int digit : row) {
            const int count = CountOf(counts, digit);
            parts << QStringLiteral("%1: %2").arg(digit).arg(
                count == 0   ? QStringLiteral("none")
                : count == 1 ? QStringLiteral("once")
                : count == 2 ? QStringLiteral("twice")
                             : QStringLiteral("%1 times").arg(count));
        }
    }
    return parts.join(QStringLiteral(", "));
}

BirthGridView::BirthGridView(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleDescription(BirthGridDescription(counts_));
}

void BirthGridView::SetCounts(const DigitCounts& counts) {
    if (counts == counts_) {
        return;
    }
    counts_ = counts;
    setAccessibleDescription(BirthGridDescription(counts_));
    update();
}

QSize BirthGridView::sizeHint() const {
    const int side = fontMetrics().height() * 9;
    return {side, side};
}

void BirthGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBirthGrid(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), counts_, palette());
}

}  // namespace orvane::ui
