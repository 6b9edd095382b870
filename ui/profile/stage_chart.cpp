#include "profile/stage_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The axis runs from 0 to past the last stage's start, and past the age, in whole decades.
int AxisEnd(const StageBands& bands) {
    int end = 0;
    for (const StageBands::Band& band : bands.bands) {
        for (const StageBands::Segment& segment : band.segments) {
            end = std::max(end, segment.toAge ? *segment.toAge + 1 : segment.fromAge + 20);
        }
    }
    if (bands.age) {
        end = std::max(end, *bands.age + 5);
    }
    return (end + 9) / 10 * 10;
}

}  // namespace

StageBands StageBandsOf(const Reading& reading) {
    StageBands bands;
    if (!reading.on) {
        return bands;
    }
    bands.age = reading.cycles.age;
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        const ReadingLineField& field = ReadingLines[i];
        if (field.kind != LineKind::Stage) {
            continue;
        }
        if (StagePlaces[i].opens) {
            bands.bands.push_back({FromEngine(field.group), {}});
        }
        const ReadingLine& line = reading.lines[i];
        bands.bands.back().segments.push_back({line.fromAge, line.toAge, line.value, line.current});
    }
    return bands;
}

void PaintStageChart(QPainter& painter, const QRectF& area, const StageBands& bands,
                     const QPalette& palette) {
    if (bands.bands.empty()) {
        return;
    }
    painter.save();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal line = metrics.height();
    qreal captionWidth = 0;
    for (const StageBands::Band& band : bands.bands) {
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(band.caption));
    }
    const qreal gap = line / 2;
    const qreal left = area.left() + captionWidth + gap;
    const qreal right = area.right() - metrics.horizontalAdvance(QStringLiteral("00")) / 2;
    // A line for the age's label over the bands, the bands, and a line for the axis under them.
    const qreal top = area.top() + line;
    const qreal axisY = area.bottom() - line - gap / 2;
    const qreal bandHeight = (axisY - top - gap * static_cast<qreal>(bands.bands.size())) /
                             static_cast<qreal>(bands.bands.size());
    const int end = AxisEnd(bands);
    const auto x = [&](qreal age) { return left + (right - left) * age / end; };

    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor highlighted = palette.color(QPalette::HighlightedText);
    qreal y = top + gap / 2;
    for (const StageBands::Band& band : bands.bands) {
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(QRectF(area.left(), y, captionWidth, bandHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, band.caption);
        for (const StageBands::Segment& segment : band.segments) {
            const QRectF box(QPointF(x(segment.fromAge), y),
                             QPointF(x(segment.toAge ? *segment.toAge + 1 : end), y + bandHeight));
            painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
            painter.setBrush(segment.current ? highlight : base);
            painter.drawRect(box);
            const QString value = QString::number(segment.value);
            if (metrics.horizontalAdvance(value) < box.width() - 2) {
                QFont font = painter.font();
                font.setBold(segment.current);
                painter.setFont(font);
                painter.setPen(segment.current ? highlighted : text);
                painter.drawText(box, Qt::AlignCenter, value);
                font.setBold(false);
                painter.setFont(font);
            }
        }
        y += bandHeight + gap;
    }

    // The axis: a tick and its age every ten years.
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
    painter.drawLine(QPointF(left, axisY), QPointF(right, axisY));
    // No more than about ten ticks: a life read thousands of years on has them a century apart
    // or more.
    const int step = std::max(10, (end / 10 + 9) / 10 * 10);
    for (int age = 0; age <= end; age += step) {
        painter.drawLine(QPointF(x(age), axisY), QPointF(x(age), axisY + gap / 2));
        const QString label = QString::number(age);
        const qreal width = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(x(age) - width / 2, axisY + gap / 2 + metrics.ascent()), label);
    }

    // The age on the day: a line across the bands, in the middle of its year, with its label.
    if (bands.age) {
        const qreal at = x(*bands.age + 0.5);
        QPen pen(palette.color(QPalette::WindowText), 2);
        painter.setPen(pen);
        painter.drawLine(QPointF(at, top), QPointF(at, axisY));
        const QString label = QStringLiteral("age %1").arg(*bands.age);
        const qreal width = metrics.horizontalAdvance(label);
        const qreal labelX = std::clamp(at - width / 2, area.left(), area.right() - width);
        painter.drawText(QPointF(labelX, area.top() + metrics.ascent()), label);
    }
    painter.restore();
}

QString StageChartDescription(const StageBands& bands) {
    if (bands.bands.empty()) {
        return {};
    }
    QStringList parts;
    parts << (bands.age ? QStringLiteral("Age %1.").arg(*bands.age)
                        : QStringLiteral("Before the birth date."));
    for (const StageBands::Band& band : bands.bands) {
        QStringList stages;
        for (const StageBands::Segment& segment : band.segments) {
            QString stage =
                segment.toAge
                    ? QStringLiteral("%1 from %2 to %3")
                          .arg(segment.value)
                          .arg(segment.fromAge)
                          .arg(*segment.toAge)
                    : QStringLiteral("%1 from %2 on").arg(segment.value).arg(segment.fromAge);
            if (segment.current) {
                stage += QStringLiteral(", now");
            }
            stages << stage;
        }
        parts << band.caption + QStringLiteral(": ") + stages.join(QStringLiteral("; ")) + u'.';
    }
    return parts.join(u' ');
}

StageChartView::StageChartView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Stages of life"));
}

void StageChartView::SetBands(const StageBands& bands) {
    if (bands == bands_) {
        return;
    }
    bands_ = bands;
    setAccessibleDescription(StageChartDescription(bands_));
    update();
}

QSize StageChartView::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 24, line * 8};
}

void StageChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintStageChart(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), bands_, palette());
}

}  // namespace orvane::ui
