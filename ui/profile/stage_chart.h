// Orvane: the stages of a life drawn: pinnacles, challenges and period cycles as bands along one
// axis of ages, the age on the reading's day marked, so that a person sees where they stand.
#pragma once

#include <QPalette>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "orvane/reading.h"

class QPainter;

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

// Paints the bands into `area`: one row a kind of stage, its caption at the left; each stage a
// box from its first age to its last, with its number, the current ones in the palette's
// highlight; under them an axis of ages, and across them a line at the age. Colours come from
// `palette`, so the window follows the desktop's scheme and the report passes a light one.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StageBands bands_;
};

}  // namespace orvane::ui
