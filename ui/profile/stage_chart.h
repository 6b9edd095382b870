// Orvane: the stages of a life drawn: pinnacles, challenges and period cycles as bands along one
// axis of ages, the age on the reading's day marked, so that a person sees where they stand.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "orvane/reading.h"

class QPainter;
class QPaintDevice;

namespace orvane::ui {

// What the picture shows: each kind of stage with its stages, and the age on the day.
struct StageBands {
    struct Segment {
        int fromAge = 0;
        std::optional<int> toAge;  // none for the last: it runs on
        std::int64_t value = 0;
        bool current = false;

        friend bool operator==(const Segment&, const Segment&) = default;
    };
    struct Band {
        QString caption;  // "Pinnacles"
        std::vector<Segment> segments;

        friend bool operator==(const Band&, const Band&) = default;
    };
    std::vector<Band> bands;  // none when the reading has no years
    std::optional<int> age;

    friend bool operator==(const StageBands&, const StageBands&) = default;
};

// The reading's stages, in ReadingLines' order.
StageBands StageBandsOf(const Reading& reading);

// Where the picture's pieces go: one row a kind of stage, its caption at the left; each stage a
// box from its first age to its last, with its number; under them an axis of ages, and across
// them a line at the age, with the age over it.
struct StageChartLayout {
    struct Text {
        QRectF rect;  // the text's own box
        QString text;
        bool bold = false;
    };
    struct Box {
        QRectF rect;
        bool current = false;
    };
    std::vector<Text> captions;
    std::vector<Box> boxes;
    std::vector<Text> numbers;  // a stage too narrow for its number has none
    QLineF axis;
    std::vector<QLineF> ticks;
    std::vector<Text> tickAges;
    qreal ageLineWidth = 2;
    // The line at the age, in pieces: a number it would cross steps aside, or where its box
    // leaves no room beside the line, the line gives way to it. None before the birth date.
    std::vector<QLineF> ageLine;
    std::optional<Text> ageLabel;
};

// The layout of `bands` in `area`, its texts in `font` on `device`.
StageChartLayout LayOutStageChart(const QFont& font, const QPaintDevice* device, const QRectF& area,
                                  const StageBands& bands);

// Paints the bands into `area` as LayOutStageChart lays them out, in the painter's font, the
// current stages in the palette's highlight. Colours come from `palette`, so the window follows
// the desktop's scheme and the report passes a light one.
void PaintStageChart(QPainter& painter, const QRectF& area, const StageBands& bands,
                     const QPalette& palette);

// The picture in words, for screen readers: "Age 42. Pinnacles: 8 from 0 to 33, 9 from 34 to
// 42, now, ...".
QString StageChartDescription(const StageBands& bands);

class StageChartView : public QWidget {
public:
    explicit StageChartView(QWidget* parent = nullptr);

    // Repaints only when the bands changed.
    void SetBands(const StageBands& bands);

    QSize sizeHint() const override;

    // Where the picture's pieces go in the view as it is now.
    StageChartLayout Layout() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF Area() const;

    StageBands bands_;
};

}  // namespace orvane::ui
