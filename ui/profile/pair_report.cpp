#include "profile/pair_report.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "profile/profile_reading.h"
#include "profile/report_page.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The comparison laid out on one page at one scale of its type sizes.
class PairLayout : public PageLayout {
public:
    // `meaningLimit`: the most height that each pair's meaning may take, or infinity.
    PairLayout(const QPaintDevice* device, const QRectF& page, const PairReading& pair, qreal scale,
               qreal meaningLimit)
        : PageLayout(device, page, scale) {
        qreal y = page.top();
        y += Text(ReportHeading, Font(11), Grey, page.left(), y, page.width());
        y = Header(pair, y);
        y = Table(pair, y, meaningLimit);
        const QString label = FromEngine(CountsCaption) + QStringLiteral(": ");
        y += Text(label + FromEngine(CountsText(pair.comparison)), Font(11), Ink, page.left(), y,
                  page.width(), Fit{2}, {Range(0, label.size(), true, false)});
        Foot(y);
    }

    // The height that each pair's meaning took.
    const std::vector<qreal>& MeaningHeights() const { return meaningHeights_; }

private:
    // The two named, each with the birth date, and the rules both are read by.
    qreal Header(const PairReading& pair, qreal y) {
        y += Text(FromEngine(PairHeading(pair)), Font(18, true), Ink, page_.left(), y,
                  page_.width(), Fit{2});
        y += Gap(4);
        const QFont details = Font(10);
        for (const Reading& person : pair.people) {
            const QString name = FromEngine(person.name);
            y += Text(
                name + QStringLiteral(" \u2014 ") + FromEngine(HeadingLine(person, Heading::Born)),
                details, Ink, page_.left(), y, page_.width(), Fit{1},
                {Range(0, name.size(), true, false)});
        }
        y += Text(FromEngine(RulesText(pair.people[0].rules)), details, Ink, page_.left(), y,
                  page_.width(), Fit{2});
        y += Gap(8);
        Rule(y);
        return y + Gap(8);
    }

    // A row for each core number: its caption, the two values, the relation with the roots
    // where they are not the values, and the relation's meaning, or why there is no pair. The
    // meaning has a column of its own where the paper leaves it room enough, and otherwise goes
    // under the row.
    qreal Table(const PairReading& pair, qreal y, qreal limit) {
        const QFont heading = Font(9.5, true);
        const QFont caption = Font(11, true);
        const QFont body = Font(9.5);
        const QFont valueFont = Font(16, true);
        const qreal gap = Gap(8);
        qreal captionWidth = 0;
        for (const NumberPair& number : pair.comparison.numbers) {
            captionWidth = std::max(captionWidth,
                                    Width(FromEngine(ReadingLines[number.line].caption), caption));
        }
        const qreal valueWidth = std::max(Gap(64), Width(QStringLiteral("88"), valueFont));
        qreal relationWidth = Width(WidestRootsText(), body);
        for (const RelationField& relation : Relations) {
            relationWidth = std::max(relationWidth, Width(FromEngine(relation.caption), heading));
        }
        const std::array<qreal, 2> valueX{page_.left() + captionWidth + gap,
                                          page_.left() + captionWidth + valueWidth + 2 * gap};
        const qreal relationX = valueX[1] + valueWidth + gap;
        qreal meaningX = relationX + relationWidth + gap;
        const bool meaningBelow = page_.right() - meaningX < Gap(150);
        if (meaningBelow) {
            meaningX = valueX[0];
        }
        const qreal meaningWidth = page_.right() - meaningX;

        // The headings: the two names over their values, in two lines at the most.
        qreal headingHeight = 0;
        for (std::size_t side = 0; side < pair.people.size(); ++side) {
            headingHeight =
                std::max(headingHeight, Text(FromEngine(pair.people[side].name), heading, Grey,
                                             valueX[side], y, valueWidth, Fit{2}));
        }
        headingHeight = std::max(headingHeight, Text(QStringLiteral("Relation"), heading, Grey,
                                                     relationX, y, relationWidth, Fit{1}));
        if (!meaningBelow) {
            Text(QStringLiteral("Meaning"), heading, Grey, meaningX, y, meaningWidth, Fit{1});
        }
        y += headingHeight + Gap(3);

        for (const NumberPair& number : pair.comparison.numbers) {
            Rule(y);
            y += Gap(5);
            const qreal top = y;
            qreal bottom = top + Text(FromEngine(ReadingLines[number.line].caption), caption, Ink,
                                      page_.left(), top, captionWidth, Fit{1});
            for (std::size_t side = 0; side < number.values.size(); ++side) {
                const bool none = number.values[side] == 0;
                const QString value =
                    none ? QStringLiteral("\u2013") : QString::number(number.values[side]);
                Paragraph text(value, valueFont, none ? LightGrey : Ink, device_, valueWidth);
                bottom = std::max(bottom, top + text.Height());
                Put(QPointF(valueX[side] + (valueWidth - Width(value, valueFont)) / 2, top),
                    std::move(text));
            }
            std::string_view meaningTitle = NoPairTitle;
            std::string_view meaning = number.note;
            if (number.paired) {
                const RelationField& relation = RelationFieldOf(number.relation);
                qreal relationY = top + Text(FromEngine(relation.caption), heading, Ink, relationX,
                                             top, relationWidth, Fit{1});
                relationY += Text(FromEngine(RootsText(number)), body, Grey, relationX, relationY,
                                  relationWidth, Fit{1});
                bottom = std::max(bottom, relationY);
                meaningTitle = relation.title;
                meaning = relation.text;
            }
            const qreal meaningY = meaningBelow ? bottom + Gap(2) : top;
            const qreal meaningHeight =
                Text(FromEngine(MeaningParagraph(meaningTitle, meaning)), body, Ink, meaningX,
                     meaningY, meaningWidth, Fit{.height = limit}, {TitleRange(meaningTitle)});
            meaningHeights_.push_back(meaningHeight);
            y = std::max(bottom, meaningY + meaningHeight) + Gap(5);
        }
        Rule(y);
        return y + Gap(8);
    }

    std::vector<qreal> meaningHeights_;
};

}  // namespace

void PaintComparison(QPainter& painter, const QRectF& page, const PairReading& pair) {
    const qreal unlimited = std::numeric_limits<qreal>::infinity();
    if (DrawLargestThatFits(painter, [&](qreal scale) {
            return std::make_unique<PairLayout>(painter.device(), page, pair, scale, unlimited);
        })) {
        return;
    }
    // At the smallest type the longest meanings are cut to what the rest leaves them; each keeps
    // its title, and "…" where it is cut.
    const PairLayout whole(painter.device(), page, pair, SmallestScale, unlimited);
    qreal room = -whole.Overflow();
    for (const qreal height : whole.MeaningHeights()) {
        room += height;
    }
    const PairLayout cut(painter.device(), page, pair, SmallestScale,
                         LimitFor(whole.MeaningHeights(), room));
    DrawInside(painter, page, cut);
}

}  // namespace orvane::ui
