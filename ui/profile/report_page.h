// Orvane: what the report's pages share: their type, their colours, a paragraph set in lines,
// and a page laid out at one scale of the type sizes.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/reading.h"

class QPaintDevice;
class QPainter;

namespace orvane::ui {

// A page too full at the full type sizes is set smaller, in these steps, down to the smallest;
// there, what still does not fit is cut, and the cut shown by "…".
inline constexpr qreal ScaleStep = 0.05;
inline constexpr qreal SmallestScale = 0.7;

inline const QColor Ink(Qt::black);
inline const QColor Grey(80, 80, 80);
inline const QColor LightGrey(160, 160, 160);

// The line at the top of every page.
inline const QString ReportHeading = QStringLiteral("Numerology profile");

// "Orvane 1.2.3", at the foot of every page.
QString ProgramText();

// How much of a paragraph may be shown.
struct Fit {
    int lines = std::numeric_limits<int>::max();
    qreal height = std::numeric_limits<qreal>::infinity();
};

// A paragraph set in lines no wider than its width, as many as `fit` allows: the lines that do
// not fit are left out, and the last line shown ends in "…".
class Paragraph {
public:
    Paragraph(const QString& text, const QFont& font, const QColor& colour,
              const QPaintDevice* device, qreal width, Fit fit = {},
              const QList<QTextLayout::FormatRange>& formats = {});

    qreal Height() const { return height_; }
    void Draw(QPainter& painter, const QPointF& at) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    QFont font_;
    QColor colour_;
    int lines_ = 0;  // the layout's lines drawn as laid out
    QString tail_;   // the last line shown, cut short; empty when nothing is cut
    qreal tailTop_ = 0;
    qreal height_ = 0;
};

// Characters `start` to `start + length` of a paragraph set bold or italic.
QTextLayout::FormatRange Range(qsizetype start, qsizetype length, bool bold, bool italic);
// The title of a MeaningParagraph, with what ends it, set bold.
QTextLayout::FormatRange TitleRange(std::string_view title);

// The height limit that leaves `heights` at most `room` in all: the tallest are cut to it, the
// others stay whole.
qreal LimitFor(std::vector<qreal> heights, qreal room);

// A page laid out on `device` inside `page` at one scale of its type sizes: where each text and
// rule goes. Building it measures; Draw paints.
class PageLayout {
public:
    virtual ~PageLayout() = default;

    // How far the page's content runs into the foot or beyond the page; 0 or less when it fits.
    qreal Overflow() const { return overflow_; }

    virtual void Draw(QPainter& painter) const;

protected:
    PageLayout(const QPaintDevice* device, const QRectF& page, qreal scale);

    // Device units in so many points, at the full scale and at the layout's.
    qreal Points(qreal points) const;
    qreal Gap(qreal points) const { return Points(points * scale_); }
    QFont Font(qreal points, bool bold = false, bool italic = false) const;
    // The height of `count` lines of `font`.
    qreal Lines(const QFont& font, int count) const;
    // The width of `text` set in `font`.
    qreal Width(const QString& text, const QFont& font) const;

    // Sets `text` with its top left corner at (x, y); its height.
    qreal Text(const QString& text, const QFont& font, const QColor& colour, qreal x, qreal y,
               qreal width, Fit fit = {}, const QList<QTextLayout::FormatRange>& formats = {});
    // Puts a paragraph set already with its top left corner at `at`.
    void Put(const QPointF& at, Paragraph paragraph) {
        texts_.emplace_back(at, std::move(paragraph));
    }
    void Rule(qreal y) { rules_.emplace_back(page_.left(), y, page_.right(), y); }
    // The program's name and version at the foot, whatever room the rest, which ends at `y`,
    // leaves.
    void Foot(qreal y);

    void DrawRules(QPainter& painter) const;
    void DrawTexts(QPainter& painter) const;

    const QPaintDevice* device_;
    QRectF page_;

private:
    qreal scale_;
    QString family_;
    std::vector<std::pair<QPointF, Paragraph>> texts_;
    std::vector<QLineF> rules_;
    qreal overflow_ = 0;
};

// Draws the layout that `make` gives at the largest scale, from 1 down to SmallestScale, that
// fits its page; false, having drawn nothing, when none does.
bool DrawLargestThatFits(QPainter& painter,
                         const std::function<std::unique_ptr<PageLayout>(qreal scale)>& make);

// Draws `layout` with nothing outside `page`: a page too small even for a layout cut short
// keeps its drawing inside all the same.
void DrawInside(QPainter& painter, const QRectF& page, const PageLayout& layout);

}  // namespace orvane::ui
