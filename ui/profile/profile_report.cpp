#include "profile/profile_report.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPrinter>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "profile/birth_grid_view.h"
#include "profile/inclusion_chart.h"
#include "profile/pair_report.h"
#include "profile/report_page.h"
#include "profile/stage_chart.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The countries whose paper is Letter (those ICU's locale data gives Letter for, and the
// Dominican Republic); A4 elsewhere.
constexpr std::array LetterTerritories{
    QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,     QLocale::Philippines,
    QLocale::Chile,        QLocale::Colombia,  QLocale::Venezuela,  QLocale::Guatemala,
    QLocale::CostaRica,    QLocale::Panama,    QLocale::PuertoRico, QLocale::DominicanRepublic,
    QLocale::ElSalvador,   QLocale::Nicaragua, QLocale::Belize,
};

constexpr qreal MarginMm = 15;
constexpr int PdfResolution = 300;

// The document's title, as PDF readers and print queues show it.
QString ReportTitle(const Reading& reading, const PairReading* pair) {
    if (!reading.hasName) {
        return ReportHeading;
    }
    return ReportHeading + QStringLiteral(" of ") +
           FromEngine(pair != nullptr ? PairNames(*pair) : reading.name);
}

// The chart as it prints: black on white (the values no letter carries shaded grey).
QPalette PrintPalette() {
    QPalette palette;
    for (const auto role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, Ink);
    }
    palette.setColor(QPalette::Base, Qt::white);
    // The current stages shaded grey, as any printer prints them.
    palette.setColor(QPalette::Highlight, QColor(210, 210, 210));
    palette.setColor(QPalette::HighlightedText, Ink);
    return palette;
}

// The reading laid out on one page at one scale of its type sizes.
class Layout : public PageLayout {
public:
    // `numberLimit`: the most height that each core number may take, or infinity.
    // `withYears`, `withGrid`: the years ahead and the birth-date grid too, when the reading
    // has them.
    Layout(const QPaintDevice* device, const QRectF& page, const Reading& reading, qreal scale,
           qreal numberLimit, bool withYears = true, bool withGrid = true)
        : PageLayout(device, page, scale) {
        qreal y = page.top();
        y += Text(ReportHeading, Font(11), Grey, page.left(), y, page.width());
        if (!reading.hasName) {
            y += Gap(12);
            y += Text(NoNameText, Font(12), Ink, page.left(), y, page.width());
        } else {
            y = Header(reading, y);
            y = Numbers(reading, y, numberLimit);
            y = Chart(reading, y);
            if (withGrid) {
                y = Grid(reading, y);
            }
            if (withYears) {
                y = Years(reading, y);
            }
        }
        Foot(y);
    }

    // The height that each core number took.
    const std::vector<qreal>& NumberHeights() const { return numberHeights_; }
    // The least a core number should keep: its caption and a line under it.
    qreal LeastNumberHeight() const { return Lines(Font(12, true), 1) + Lines(Font(9.5), 1); }

    void Draw(QPainter& painter) const override {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        DrawRules(painter);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Ink, Points(1)));
        for (const QRectF& box : boxes_) {
            painter.drawRoundedRect(box, Points(3), Points(3));
        }
        DrawTexts(painter);
        if (chart_) {
            painter.setFont(Font(10));
            PaintInclusionChart(painter, chart_->first, chart_->second, PrintPalette());
        }
        if (grid_) {
            painter.setFont(Font(10));
            PaintBirthGrid(painter, grid_->first, grid_->second, PrintPalette());
        }
        if (stages_) {
            painter.setFont(Font(8));
            PaintStageChart(painter, stages_->first, stages_->second, PrintPalette());
        }
        painter.restore();
    }

private:
    // The name, the date, the rules, and what of the name counts nothing.
    qreal Header(const Reading& reading, qreal y) {
        const QFont name = Font(20, true);
        y += Text(FromEngine(HeadingText(reading, Heading::Name)), name, Ink, page_.left(), y,
                  page_.width(), Fit{2});
        y += Gap(4);
        const QFont details = Font(10);
        for (const QString& line : {FromEngine(HeadingLine(reading, Heading::Born)),
                                    FromEngine(HeadingText(reading, Heading::Rules))}) {
            y += Text(line, details, Ink, page_.left(), y, page_.width(), Fit{2});
        }
        if (!reading.ignored.empty()) {
            y += Text(FromEngine(HeadingLine(reading, Heading::Ignored)), details, Grey,
                      page_.left(), y, page_.width(), Fit{1});
        }
        y += Gap(8);
        Rule(y);
        return y + Gap(10);
    }

    // Each core number: its value in a box at the left; beside it the caption and the marks,
    // the working, the meaning, the karmic debt's meaning and the note, in what room `limit`
    // leaves.
    qreal Numbers(const Reading& reading, qreal y, qreal limit) {
        const qreal boxWidth = Gap(46);
        const qreal x = page_.left() + boxWidth + Gap(12);
        const qreal width = page_.right() - x;
        const QFont heading = Font(12, true);
        const QFont body = Font(9.5);
        const QFont aside = Font(9.5, false, true);
        const QFont valueFont = Font(22, true);
        for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
            const ReadingLineField& field = ReadingLines[i];
            if (field.kind != LineKind::CoreNumber) {
                continue;
            }
            const ReadingLine& number = reading.lines[i];
            const qreal top = y;
            const auto room = [&] { return limit - (y - top); };
            const QString caption = FromEngine(field.caption);
            const QString marks = FromEngine(number.marks);
            QString title = caption;
            QList<QTextLayout::FormatRange> formats;
            if (!marks.isEmpty()) {
                // The marks set apart by room and type, where a line of text has brackets.
                title += QStringLiteral("   ") + marks;
                formats << Range(caption.size() + 3, marks.size(), true, true);
            }
            y += Text(title, heading, Ink, x, y, width, Fit{1, room()}, formats);
            y += std::min(Gap(1.5), std::max(room(), 0.0));
            if (!number.working.empty()) {
                // The working of a name of many long words is cut to a few lines.
                y += Text(FromEngine(number.working), body, Grey, x, y, width, Fit{3, room()});
            }
            if (number.meaning != nullptr) {
                y += Text(FromEngine(MeaningParagraph(*number.meaning)), body, Ink, x, y, width,
                          Fit{.height = room()}, {TitleRange(number.meaning->title)});
            }
            if (number.debt != nullptr) {
                y += Text(FromEngine(TitledText(*number.debt)), aside, Ink, x, y, width,
                          Fit{.height = room()});
            }
            if (!number.note.empty()) {
                y += Text(FromEngine(number.note), aside, Ink, x, y, width, Fit{.height = room()});
            }
            // The value's box: as tall as the block, up to its full size. In a block cut short
            // the value is set smaller, to stay inside.
            const qreal boxHeight =
                std::min({Gap(40), std::max(y - top, Lines(valueFont, 1)), limit});
            if (boxHeight >= Lines(body, 1)) {
                const QRectF box(page_.left(), top, boxWidth, boxHeight);
                boxes_.push_back(box);
                QFont font = valueFont;
                const qreal lineHeight = QFontMetricsF(font, device_).height();
                if (lineHeight > boxHeight) {
                    font.setPointSizeF(font.pointSizeF() * boxHeight / lineHeight);
                }
                const bool none = !number.given;
                const QString value =
                    none ? QStringLiteral("\u2013") : QString::number(number.value);
                Paragraph text(value, font, none ? LightGrey : Ink, device_, boxWidth);
                const qreal valueWidth = QFontMetricsF(font, device_).horizontalAdvance(value);
                const QPointF at(box.center().x() - valueWidth / 2,
                                 box.center().y() - text.Height() / 2);
                Put(at, std::move(text));
                y = std::max(y, box.bottom());
            }
            numberHeights_.push_back(y - top);
            y += Gap(10);
        }
        Rule(y);
        return y + Gap(10);
    }

    // The inclusion chart at the left; beside it what it shows, the lessons and the passion.
    qreal Chart(const Reading& reading, qreal y) {
        const qreal side = std::min(Gap(130), page_.width() / 2);
        chart_.emplace(QRectF(page_.left(), y, side, side), reading.chart);
        const qreal x = page_.left() + side + Gap(18);
        const qreal width = page_.right() - x;
        qreal textY = y;
        const QFont body = Font(9.5);
        const QFont lines = Font(11);
        for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
            const ReadingLineField& field = ReadingLines[i];
            if (field.section != ReadingSection::Chart) {
                continue;
            }
            if (field.kind == LineKind::Counts) {
                textY += Text(FromEngine(SectionOf(field).caption), Font(12, true), Ink, x, textY,
                              width);
                textY += Gap(2);
                textY += Text(FromEngine(field.about), body, Grey, x, textY, width, Fit{3});
                textY += Gap(10);
            } else {
                textY += Text(FromEngine(ValuesText(field, reading.lines[i])), lines, Ink, x, textY,
                              width, Fit{2});
                textY += Gap(4);
            }
        }
        return std::max(y + side, textY);
    }

    // The birth-date grid, when the reading has it: the square at the left, smaller than the
    // chart's; beside it what it shows, the digits missing and the lines complete and empty,
    // each line with its name.
    qreal Grid(const Reading& reading, qreal y) {
        if (!reading.grid) {
            return y;
        }
        y += Gap(10);
        Rule(y);
        y += Gap(10);
        const qreal side = std::min(Gap(96), page_.width() / 3);
        grid_.emplace(QRectF(page_.left(), y, side, side), reading.grid->counts);
        const qreal x = page_.left() + side + Gap(18);
        const qreal width = page_.right() - x;
        qreal textY = y;
        const QFont body = Font(9.5);
        for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
            const ReadingLineField& field = ReadingLines[i];
            const ReadingLine& line = reading.lines[i];
            if (field.section != ReadingSection::Grid) {
                continue;
            }
            switch (field.kind) {
                case LineKind::Square:
                    textY += Text(FromEngine(SectionOf(field).caption), Font(12, true), Ink, x,
                                  textY, width);
                    textY += Gap(2);
                    textY += Text(FromEngine(field.about), body, Grey, x, textY, width, Fit{3});
                    textY += Gap(6);
                    break;
                case LineKind::Planes: {
                    QStringList named;
                    for (const GridLine* plane : line.planes) {
                        named << FromEngine(plane->key) + FromEngine(InBrackets(plane->name));
                    }
                    const QString caption = FromEngine(field.caption) + QStringLiteral(": ");
                    const QString text =
                        caption + (named.isEmpty() ? FromEngine(PlaneList(line))
                                                   : named.join(QStringLiteral(", ")));
                    textY += Text(text, body, Ink, x, textY, width, Fit{2},
                                  {Range(0, caption.size(), true, false)});
                    textY += Gap(3);
                    break;
                }
                default:
                    textY += Text(FromEngine(ValuesText(field, line)), body, Ink, x, textY, width,
                                  Fit{2});
                    textY += Gap(3);
                    break;
            }
        }
        return std::max(y + side, textY);
    }

    // The years ahead, when the reading has them: for which day, this year, month and day
    // with their meanings' titles, the universal numbers in a line, the stages drawn, and the
    // stages current on the day.
    qreal Years(const Reading& reading, qreal y) {
        if (!reading.on) {
            return y;
        }
        y += Gap(10);
        Rule(y);
        y += Gap(10);
        const QFont body = Font(9.5);
        const QString heading =
            FromEngine(ReadingSections[static_cast<std::size_t>(ReadingSection::Cycles)].caption);
        y += Text(heading, Font(12, true), Ink, page_.left(), y, page_.width());
        y += Gap(2);
        y += Text(FromEngine(OnSentence(reading)), body, Grey, page_.left(), y, page_.width(),
                  Fit{1});
        y += Gap(6);
        QStringList aside, now;
        for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
            const ReadingLineField& field = ReadingLines[i];
            const ReadingLine& line = reading.lines[i];
            if (field.section != ReadingSection::Cycles) {
                continue;
            }
            const QString number = FromEngine(field.caption) + u' ' + QString::number(line.value);
            const QString title = line.meaning ? FromEngine(line.meaning->title) : QString();
            if (field.kind == LineKind::Period && field.aside) {
                aside << number;
            } else if (field.kind == LineKind::Period) {
                const QString text = number + QStringLiteral(": ") + title;
                y += Text(text, body, Ink, page_.left(), y, page_.width(), Fit{1},
                          {Range(0, number.size(), true, false)});
            } else if (line.current) {
                now << number + QStringLiteral(" (") + title + u')';
            }
        }
        y += Text(aside.join(QStringLiteral(", ")), body, Grey, page_.left(), y, page_.width(),
                  Fit{2});
        y += Gap(6);
        const qreal height = Lines(Font(8), 8);
        stages_.emplace(QRectF(page_.left(), y, page_.width(), height), StageBandsOf(reading));
        y += height + Gap(4);
        if (!now.isEmpty()) {
            const QString label = QStringLiteral("Now: ");
            y += Text(label + now.join(QStringLiteral(", ")), body, Ink, page_.left(), y,
                      page_.width(), Fit{2}, {Range(0, label.size(), true, false)});
        }
        return y;
    }

    std::vector<QRectF> boxes_;
    std::optional<std::pair<QRectF, InclusionChart>> chart_;
    std::optional<std::pair<QRectF, DigitCounts>> grid_;
    std::optional<std::pair<QRectF, StageBands>> stages_;
    std::vector<qreal> numberHeights_;
};

// Where the report goes on a page of `layout`, in the coordinates of a painter on it: the paper
// less the margin on every side, within what the printer can reach. A painter's origin is the
// corner of the printable area, or of the paper when the printer is set to the full page.
QRectF ReportArea(const QPageLayout& layout, int resolution, bool fullPage) {
    const QRectF paper = layout.fullRectPixels(resolution);
    const QRectF printable = layout.paintRectPixels(resolution);
    const qreal margin = MarginMm / 25.4 * resolution;
    const QRectF area = paper.adjusted(margin, margin, -margin, -margin).intersected(printable);
    return fullPage ? area : area.translated(-printable.topLeft());
}

}  // namespace

QPageSize ReportPageSize(const QLocale& locale) {
    const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(),
                                  locale.territory()) != LetterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

void PaintReport(QPainter& painter, const QRectF& page, const Reading& reading) {
    const qreal unlimited = std::numeric_limits<qreal>::infinity();
    if (DrawLargestThatFits(painter, [&](qreal scale) {
            return std::make_unique<Layout>(painter.device(), page, reading, scale, unlimited);
        })) {
        return;
    }
    // At the smallest type, the numbers that take the most room are cut to what the rest
    // leaves them; but where that leaves a number less than its caption and a line, the years
    // ahead make room for them, and then the grid (a page as small as A6).
    const auto cutLayout = [&](bool withYears, bool withGrid) {
        const Layout whole(painter.device(), page, reading, SmallestScale, unlimited, withYears,
                           withGrid);
        qreal room = -whole.Overflow();
        for (const qreal height : whole.NumberHeights()) {
            room += height;
        }
        const qreal limit = LimitFor(whole.NumberHeights(), room);
        return std::pair(
            limit, std::make_unique<Layout>(painter.device(), page, reading, SmallestScale, limit,
                                            withYears, withGrid));
    };
    auto [limit, cut] = cutLayout(true, true);
    if (reading.on && limit < cut->LeastNumberHeight()) {
        std::tie(limit, cut) = cutLayout(false, true);
    }
    if (reading.grid && limit < cut->LeastNumberHeight()) {
        cut = cutLayout(false, false).second;
    }
    DrawInside(painter, page, *cut);
}

namespace {

// Paints the report's pages on `device`: the reading, then, with `pair` (whose first person it
// is), the two side by side on a page of their own. False when that page could not be begun.
bool PaintPages(QPainter& painter, QPagedPaintDevice& device, const QRectF& area,
                const Reading& reading, const PairReading* pair) {
    PaintReport(painter, area, reading);
    if (pair == nullptr) {
        return true;
    }
    if (!device.newPage()) {
        return false;
    }
    PaintComparison(painter, area, *pair);
    return true;
}

QByteArray Pdf(const Reading& reading, const PairReading* pair, const QPageSize& pageSize) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PdfResolution);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    writer.setCreator(ProgramText());
    writer.setTitle(ReportTitle(reading, pair));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return {};
    }
    const bool painted =
        PaintPages(painter, writer, ReportArea(writer.pageLayout(), writer.resolution(), false),
                   reading, pair);
    return painter.end() && painted ? bytes : QByteArray();
}

std::optional<QString> Print(QPrinter& printer, const Reading& reading, const PairReading* pair) {
    printer.setDocName(ReportTitle(reading, pair));
    printer.setCreator(ProgramText());
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrinterFailedText;
    }
    const bool painted = PaintPages(
        painter, printer,
        ReportArea(printer.pageLayout(), printer.resolution(), printer.fullPage()), reading, pair);
    if (!painter.end() || !painted || printer.printerState() == QPrinter::Error) {
        return PrinterFailedText;
    }
    return std::nullopt;
}

}  // namespace

QByteArray ReportPdf(const Reading& reading, const QPageSize& pageSize) {
    return Pdf(reading, nullptr, pageSize);
}

QByteArray ReportPdf(const PairReading& pair, const QPageSize& pageSize) {
    return Pdf(pair.people[0], &pair, pageSize);
}

std::optional<QString> PrintReport(QPrinter& printer, const Reading& reading) {
    return Print(printer, reading, nullptr);
}

std::optional<QString> PrintReport(QPrinter& printer, const PairReading& pair) {
    return Print(printer, pair.people[0], &pair);
}

}  // namespace orvane::ui
