/*
 * Turns a reading's stages of life into a picture and into words. StageBandsOf reduces the reading
 * to plain values, LayOutStageChart turns those into boxes, lines and texts without painting, and
 * PaintStageChart paints that result. StageChartDescription words the same bands for screen
 * readers. StageChartView holds one StageBands, replaced by SetBands, and lays it out afresh at
 * each paint, so a new size or font needs no stored layout brought up to date. Empty bands give an
 * empty layout, no painting and an empty description.
 */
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
            // An open last stage gets 20 years of axis, so that its box has a width: one from 52
            // asks for 72, and the axis ends at 80. An age of 78 asks for 83, which moves the end
            // to 90.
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
        // A band is opened by the first line of its group, and the lines after it join the band
        // opened last. The first stage line must therefore open one, or back() would have no band
        // to give.
        if (StagePlaces[i].opens) {
            bands.bands.push_back({FromEngine(field.group), {}});
        }
        const ReadingLine& line = reading.lines[i];
        bands.bands.back().segments.push_back({line.fromAge, line.toAge, line.value, line.current});
    }
    return bands;
}

namespace {

// A text's own box, centred on `centre`.
QRectF TextBox(const QFontMetricsF& metrics, const QString& text, QPointF centre) {
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

// A number in `box` clear of the age's line, which runs from `lineLeft` to `lineRight`: in the
// middle of the box, or when the line would cross it there, in the middle of the box's wider
// side of the line. False when neither side has room for it.
bool PlaceClearOfTheLine(QRectF& number, const QRectF& box, qreal lineLeft, qreal lineRight) {
    // Clear already, which also covers a line that runs through another stage's box. Otherwise, in
    // a box from 0 to 40 with the line from 18 to 22, both sides have 18; a number 10 wide needs
    // 12, the left side wins the tie, and the number is centred on 9, from 4 to 14. On false the
    // number has not moved.
    if (number.right() <= lineLeft || number.left() >= lineRight) {
        return true;
    }
    const qreal leftRoom = lineLeft - box.left();
    const qreal rightRoom = box.right() - lineRight;
    const qreal room = std::max(leftRoom, rightRoom);
    if (room < number.width() + 2) {
        return false;
    }
    const qreal centre =
        leftRoom >= rightRoom ? (box.left() + lineLeft) / 2 : (lineRight + box.right()) / 2;
    number.moveLeft(centre - number.width() / 2);
    return true;
}

}  // namespace

StageChartLayout LayOutStageChart(const QFont& font, const QPaintDevice* device, const QRectF& area,
                                  const StageBands& bands) {
    StageChartLayout layout;
    if (bands.bands.empty()) {
        return layout;
    }
    QFont boldFont = font;
    boldFont.setBold(true);
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF bold(boldFont, device);
    const qreal line = metrics.height();
    qreal captionWidth = 0;
    for (const StageBands::Band& band : bands.bands) {
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(band.caption));
    }
    const qreal gap = line / 2;
    const qreal left = area.left() + captionWidth + gap;
    // Tick ages are centred on their ticks, so half of a two-digit age at the axis's end is kept
    // free inside the area.
    const qreal right = area.right() - metrics.horizontalAdvance(QStringLiteral("00")) / 2;
    // A line for the age's label over the bands, the bands, and a line for the axis under them.
    const qreal top = area.top() + line;
    const qreal axisY = area.bottom() - line - gap / 2;
    // Each band takes one gap with it: half a gap over the first, whole gaps between, half a gap
    // before the axis. With 120 from top to axis, a gap of 10 and three bands, each band is (120 -
    // 30) / 3 = 30 high.
    const qreal bandHeight = (axisY - top - gap * static_cast<qreal>(bands.bands.size())) /
                             static_cast<qreal>(bands.bands.size());
    const int end = AxisEnd(bands);
    const auto x = [&](qreal age) { return left + (right - left) * age / end; };

    // The age on the day: in the middle of its year. A number keeps this much room from it.
    const bool aged = bands.age.has_value();
    // Age 42 fills the stretch from 42 to 43, so its line stands at 42.5. In the last year of a
    // stage the line is thus still inside that stage's box.
    const qreal at = aged ? x(*bands.age + 0.5) : 0;
    const qreal clearance = layout.ageLineWidth / 2 + gap / 4;
    std::vector<QRectF> crossed;  // the numbers the line gives way to
    qreal y = top + gap / 2;
    for (const StageBands::Band& band : bands.bands) {
        const qreal middle = y + bandHeight / 2;
        layout.captions.push_back(
            {QRectF(area.left(), middle - line / 2, metrics.horizontalAdvance(band.caption), line),
             band.caption});
        for (const StageBands::Segment& segment : band.segments) {
            // Last ages are inclusive: a stage from 0 to 33 ends at the place of 34, where a stage
            // from 34 begins, so neighbours meet without a gap. The open stage runs to the end of
            // the axis.
            const QRectF box(QPointF(x(segment.fromAge), y),
                             QPointF(x(segment.toAge ? *segment.toAge + 1 : end), y + bandHeight));
            layout.boxes.push_back({box, segment.current});
            const QString value = QString::number(segment.value);
            // A current number is painted bold, so it must be measured bold too, or its box would
            // be too small for it.
            const QFontMetricsF& face = segment.current ? bold : metrics;
            QRectF number = TextBox(face, value, box.center());
            // Left out before the age's line is looked at, so a number that is not shown never
            // breaks the line.
            if (number.width() >= box.width() - 2) {
                continue;
            }
            if (aged && !PlaceClearOfTheLine(number, box, at - clearance, at + clearance)) {
                // The number stays in the middle of its box, and the line will stop a quarter of a
                // gap above it and start again as far below.
                crossed.push_back(number.adjusted(0, -gap / 4, 0, gap / 4));
            }
            layout.numbers.push_back({number, value, segment.current});
        }
        y += bandHeight + gap;
    }

    // The axis: a tick and its age every ten years. No more than about ten ticks: a life read
    // thousands of years on has them a century apart or more.
    layout.axis = QLineF(QPointF(left, axisY), QPointF(right, axisY));
    // An end of 80 gives 8, rounded up to a step of 10. An end of 110 gives 11, hence a step of 20
    // and ticks from 0 to 100, with none at the end itself.
    const int step = std::max(10, (end / 10 + 9) / 10 * 10);
    for (int age = 0; age <= end; age += step) {
        layout.ticks.emplace_back(QPointF(x(age), axisY), QPointF(x(age), axisY + gap / 2));
        const QString label = QString::number(age);
        layout.tickAges.push_back(
            {TextBox(metrics, label, QPointF(x(age), axisY + gap / 2 + line / 2)), label});
    }

    if (aged) {
        // The line from the top of the bands to the axis, broken where it gives way (the bands'
        // numbers, from the top down).
        qreal from = top;
        // Relies on `crossed` being in order from the top, as the loop over the bands filled it.
        // With the bands' top at 20 and a number from 50 to 70, the pieces are 20 to 50 and 70 to
        // the axis.
        for (const QRectF& number : crossed) {
            if (number.top() > from) {
                layout.ageLine.emplace_back(QPointF(at, from), QPointF(at, number.top()));
            }
            from = std::max(from, number.bottom());
        }
        if (from < axisY) {
            layout.ageLine.emplace_back(QPointF(at, from), QPointF(at, axisY));
        }
        const QString label = QStringLiteral("age %1").arg(*bands.age);
        QRectF box = TextBox(metrics, label, QPointF(at, area.top() + line / 2));
        box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width()));
        layout.ageLabel = StageChartLayout::Text{box, label};
    }
    return layout;
}

void PaintStageChart(QPainter& painter, const QRectF& area, const StageBands& bands,
                     const QPalette& palette) {
    // Measured with the painter's own font and device, so that the boxes fit the texts as they are
    // painted here.
    const StageChartLayout layout = LayOutStageChart(painter.font(), painter.device(), area, bands);
    if (layout.boxes.empty()) {
        return;
    }
    painter.save();
    const QColor ink = palette.color(QPalette::WindowText);
    QFont font = painter.font();
    // Changes the painter's font and pen at each call, which is why the pen is set again below
    // before boxes and lines are drawn.
    const auto draw = [&](const StageChartLayout::Text& text, const QColor& colour) {
        font.setBold(text.bold);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(text.rect, Qt::AlignCenter | Qt::TextDontClip, text.text);
    };
    for (const StageChartLayout::Text& caption : layout.captions) {
        draw(caption, ink);
    }
    painter.setPen(QPen(ink, 1));
    // The boxes are filled, so they have to come before the numbers that stand on them.
    for (const StageChartLayout::Box& box : layout.boxes) {
        painter.setBrush(box.current ? palette.color(QPalette::Highlight)
                                     : palette.color(QPalette::Base));
        painter.drawRect(box.rect);
    }
    for (const StageChartLayout::Text& number : layout.numbers) {
        // Bold: a current stage's, on the highlight.
        draw(number, number.bold ? palette.color(QPalette::HighlightedText)
                                 : palette.color(QPalette::Text));
    }
    painter.setPen(QPen(ink, 1));
    painter.drawLine(layout.axis);
    for (const QLineF& tick : layout.ticks) {
        painter.drawLine(tick);
    }
    for (const StageChartLayout::Text& age : layout.tickAges) {
        draw(age, ink);
    }
    painter.setPen(QPen(ink, layout.ageLineWidth));
    for (const QLineF& piece : layout.ageLine) {
        painter.drawLine(piece);
    }
    if (layout.ageLabel) {
        draw(*layout.ageLabel, ink);
    }
    painter.restore();
}

QString StageChartDescription(const StageBands& bands) {
    if (bands.bands.empty()) {
        return {};
    }
    QStringList parts;
    // No age here means a day before the birth, since a reading without years has no bands and has
    // returned above.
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
    // Fixed in height: a layout gives the view the height of sizeHint and stretches it in width
    // only.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Stages of life"));
}

void StageChartView::SetBands(const StageBands& bands) {
    if (bands == bands_) {
        return;
    }
    bands_ = bands;
    setAccessibleDescription(StageChartDescription(bands_));
    // A repaint is enough, with no updateGeometry, because sizeHint depends on the font and not on
    // the bands.
    update();
}

QSize StageChartView::sizeHint() const {
    const int line = fontMetrics().height();
    // In lines of text, so the picture grows with the font. At 16 pixels a line it is 384 by 128,
    // which leaves three bands about 22 each, more than a line for their numbers.
    return {line * 24, line * 8};
}

StageChartLayout StageChartView::Layout() const {
    // The same font, device, area and bands as paintEvent uses, so this is the layout as painted.
    return LayOutStageChart(font(), this, Area(), bands_);
}

QRectF StageChartView::Area() const {
    // Half a pixel in on each side: a pen one pixel wide is centred on its line, and half of it
    // would otherwise fall outside the view.
    return QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
}

void StageChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintStageChart(painter, Area(), bands_, palette());
}

}  // namespace orvane::ui
