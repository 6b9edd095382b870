#include "profile/profile_report.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPrinter>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/version.h"
#include "profile/inclusion_chart.h"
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

// A reading too long for the page at the full type sizes is set smaller, in these steps, down
// to the smallest; there, what still does not fit is cut.
constexpr qreal ScaleStep = 0.05;
constexpr qreal SmallestScale = 0.7;

// More characters than any one paragraph of the page can show: a longer text (a name's word of
// a million letters in the working) is cut before it is laid out.
constexpr qsizetype LongestText = 2000;

const QColor Ink(Qt::black);
const QColor Grey(80, 80, 80);
const QColor LightGrey(160, 160, 160);

const QString Heading = QStringLiteral("Numerology profile");

// The document's title, as PDF readers and print queues show it.
QString ReportTitle(const Reading& reading) {
    return reading.hasName ? Heading + QStringLiteral(" of ") + FromEngine(reading.name) : Heading;
}

QString ProgramText() {
    return QStringLiteral("Orvane " ORVANE_VERSION);
}

// One line of text: no line breaks, no more than LongestText characters.
QString Bounded(QString text) {
    if (text.size() > LongestText) {
        text.truncate(text.at(LongestText - 1).isHighSurrogate() ? LongestText - 1 : LongestText);
        text += u'\u2026';
    }
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return text;
}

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
              const QList<QTextLayout::FormatRange>& formats = {})
        : layout_(std::make_unique<QTextLayout>(Bounded(text), font, device)),
          font_(font),
          colour_(colour) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        layout_->setFormats(formats);
        layout_->beginLayout();
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height_));
            if (lines_ == fit.lines || height_ + line.height() > fit.height) {
                break;
            }
            height_ += line.height();
            ++lines_;
        }
        layout_->endLayout();
        if (lines_ < layout_->lineCount() && lines_ > 0) {
            // The last line kept ends in "…" and the rest of the text goes.
            const QTextLine last = layout_->lineAt(--lines_);
            tail_ = QFontMetricsF(font_, device)
                        .elidedText(layout_->text().mid(last.textStart()), Qt::ElideRight, width);
            tailTop_ = last.y();
        }
    }

    qreal Height() const { return height_; }

    void Draw(QPainter& painter, const QPointF& at) const {
        painter.setPen(colour_);
        painter.setFont(font_);
        for (int i = 0; i < lines_; ++i) {
            layout_->lineAt(i).draw(&painter, at);
        }
        if (!tail_.isEmpty()) {
            painter.drawText(
                at + QPointF(0, tailTop_ + QFontMetricsF(font_, painter.device()).ascent()), tail_);
        }
    }

private:
    std::unique_ptr<QTextLayout> layout_;
    QFont font_;
    QColor colour_;
    int lines_ = 0;  // the layout's lines drawn as laid out
    QString tail_;   // the last line shown, cut short; empty when nothing is cut
    qreal tailTop_ = 0;
    qreal height_ = 0;
};

QTextLayout::FormatRange Range(qsizetype start, qsizetype length, bool bold, bool italic) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return {static_cast<int>(start), static_cast<int>(length), format};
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

// The report laid out on one page at one scale of its type sizes: where each text, box and
// rule goes. Building it measures; Draw paints.
class Layout {
public:
    // `numberLimit`: the most height that each core number may take, or infinity.
    // `withYears`: the years ahead too, when the reading has them.
    Layout(const QPaintDevice* device, const QRectF& page, const Reading& reading, qreal scale,
           qreal numberLimit, bool withYears = true)
        : device_(device),
          page_(page),
          scale_(scale),
          family_(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()) {
        qreal y = page.top();
        y += Text(Heading, Font(11), Grey, page.left(), y, page.width());
        if (!reading.hasName) {
            y += Gap(12);
            y += Text(NoNameText, Font(12), Ink, page.left(), y, page.width());
        } else {
            y = Header(reading, y);
            y = Numbers(reading, y, numberLimit);
            y = Chart(reading, y);
            if (withYears) {
                y = Years(reading, y);
            }
        }
        // The program's name and version at the foot, whatever room the rest leaves.
        Paragraph foot(ProgramText(), Font(8), Grey, device, page.width());
        const qreal footTop = page.bottom() - foot.Height();
        texts_.push_back({QPointF(page.left(), footTop), std::move(foot)});
        overflow_ = y + Gap(8) - footTop;
    }

    // How far the page's content runs into the foot or beyond the page; 0 or less when it fits.
    qreal Overflow() const { return overflow_; }
    // The height that each core number took.
    const std::vector<qreal>& NumberHeights() const { return numberHeights_; }
    // The least a core number should keep: its caption and a line under it.
    qreal LeastNumberHeight() const { return Lines(Font(12, true), 1) + Lines(Font(9.5), 1); }

    void Draw(QPainter& painter) const {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(LightGrey, Points(0.75)));
        for (const QLineF& rule : rules_) {
            painter.drawLine(rule);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Ink, Points(1)));
        for (const QRectF& box : boxes_) {
            painter.drawRoundedRect(box, Points(3), Points(3));
        }
        for (const auto& [at, text] : texts_) {
            text.Draw(painter, at);
        }
        if (chart_) {
            painter.setFont(Font(10));
            PaintInclusionChart(painter, chart_->first, chart_->second, PrintPalette());
        }
        if (stages_) {
            painter.setFont(Font(8));
            PaintStageChart(painter, stages_->first, stages_->second, PrintPalette());
        }
        painter.restore();
    }

private:
    // Device units in so many points, at the full scale and at the layout's.
    qreal Points(qreal points) const { return points * device_->logicalDpiY() / 72.0; }
    qreal Gap(qreal points) const { return Points(points * scale_); }

    QFont Font(qreal points, bool bold = false, bool italic = false) const {
        QFont font(family_);
        // No ligatures: "fi" drawn as one glyph is found by no search for "profile".
        font.setStyleStrategy(QFont::PreferNoShaping);
        font.setPointSizeF(points * scale_);
        font.setBold(bold);
        font.setItalic(italic);
        return font;
    }

    // The height of `count` lines of `font`.
    qreal Lines(const QFont& font, int count) const {
        return QFontMetricsF(font, device_).height() * count + 0.5;
    }

    // Sets `text` with its top left corner at (x, y); its height.
    qreal Text(const QString& text, const QFont& font, const QColor& colour, qreal x, qreal y,
               qreal width, Fit fit = {}, const QList<QTextLayout::FormatRange>& formats = {}) {
        Paragraph paragraph(text, font, colour, device_, width, fit, formats);
        const qreal height = paragraph.Height();
        texts_.push_back({QPointF(x, y), std::move(paragraph)});
        return height;
    }

    void Rule(qreal y) { rules_.emplace_back(page_.left(), y, page_.right(), y); }

    // The name, the date, the rules, and what of the name counts nothing.
    qreal Header(const Reading& reading, qreal y) {
        const QFont name = Font(20, true);
        y += Text(FromEngine(reading.name), name, Ink, page_.left(), y, page_.width(), Fit{2});
        y += Gap(4);
        const QFont details = Font(10);
        const QString born = reading.born
                                 ? QStringLiteral("Born ") + FromEngine(DateText(*reading.born))
                                 : QStringLiteral("Birth date not given");
        for (const QString& line : {born, FromEngine(RulesText(reading.rules))}) {
            y += Text(line, details, Ink, page_.left(), y, page_.width(), Fit{2});
        }
        if (!reading.ignored.empty()) {
            y += Text(QStringLiteral("Ignored: ") + FromEngine(reading.ignored), details, Grey,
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
                const QString meaningTitle =
                    FromEngine(number.meaning->title) + QStringLiteral(". ");
                y += Text(meaningTitle + FromEngine(number.meaning->text), body, Ink, x, y, width,
                          Fit{.height = room()}, {Range(0, meaningTitle.size(), true, false)});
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
                texts_.push_back({QPointF(box.center().x() - valueWidth / 2,
                                          box.center().y() - text.Height() / 2),
                                  std::move(text)});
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
        const QString on = QStringLiteral("Read on ") + FromEngine(OnText(reading)) + u'.';
        y += Text(on, body, Grey, page_.left(), y, page_.width(), Fit{1});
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

    const QPaintDevice* device_;
    QRectF page_;
    qreal scale_;
    QString family_;
    std::vector<std::pair<QPointF, Paragraph>> texts_;
    std::vector<QLineF> rules_;
    std::vector<QRectF> boxes_;
    std::optional<std::pair<QRectF, InclusionChart>> chart_;
    std::optional<std::pair<QRectF, StageBands>> stages_;
    std::vector<qreal> numberHeights_;
    qreal overflow_ = 0;
};

// The height limit that leaves `heights` at most `room` in all: the tallest are cut to it, the
// others stay whole.
qreal LimitFor(std::vector<qreal> heights, qreal room) {
    std::sort(heights.begin(), heights.end());
    qreal whole = 0;  // what the heights below the limit take
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const qreal left = static_cast<qreal>(heights.size() - i);
        if (whole + heights[i] * left > room) {
            return std::max<qreal>(0, (room - whole) / left);
        }
        whole += heights[i];
    }
    return std::numeric_limits<qreal>::infinity();
}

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
    for (qreal scale = 1; scale > SmallestScale + ScaleStep / 2; scale -= ScaleStep) {
        const Layout layout(painter.device(), page, reading, scale, unlimited);
        if (layout.Overflow() <= 0) {
            layout.Draw(painter);
            return;
        }
    }
    // At the smallest type, the numbers that take the most room are cut to what the rest
    // leaves them; but where that leaves a number less than its caption and a line, the years
    // ahead make room for them (a page as small as A6).
    const auto cutLayout = [&](bool withYears) {
        const Layout whole(painter.device(), page, reading, SmallestScale, unlimited, withYears);
        qreal room = -whole.Overflow();
        for (const qreal height : whole.NumberHeights()) {
            room += height;
        }
        const qreal limit = LimitFor(whole.NumberHeights(), room);
        return std::pair(limit, std::make_unique<Layout>(painter.device(), page, reading,
                                                         SmallestScale, limit, withYears));
    };
    auto [limit, cut] = cutLayout(true);
    if (reading.on && limit < cut->LeastNumberHeight()) {
        cut = cutLayout(false).second;
    }
    // A page too small even for that (no paper is) keeps its drawing inside all the same.
    painter.save();
    painter.setClipRect(page, Qt::IntersectClip);
    cut->Draw(painter);
    painter.restore();
}

QByteArray ReportPdf(const Reading& reading, const QPageSize& pageSize) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PdfResolution);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    writer.setCreator(ProgramText());
    writer.setTitle(ReportTitle(reading));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return {};
    }
    PaintReport(painter, ReportArea(writer.pageLayout(), writer.resolution(), false), reading);
    return painter.end() ? bytes : QByteArray();
}

std::optional<QString> PrintReport(QPrinter& printer, const Reading& reading) {
    printer.setDocName(ReportTitle(reading));
    printer.setCreator(ProgramText());
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrinterFailedText;
    }
    PaintReport(painter, ReportArea(printer.pageLayout(), printer.resolution(), printer.fullPage()),
                reading);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return PrinterFailedText;
    }
    return std::nullopt;
}

}  // namespace orvane::ui
