/*
 * Lays out a page as positioned paragraphs and rules, and draws it in a separate step. A Paragraph
 * breaks its text into lines when constructed and keeps what fits its limits; PageLayout gathers
 * paragraphs through Text, and Foot places the foot line and records how far the content runs into
 * it. DrawLargestThatFits builds layouts at falling scales until one has no positive Overflow, so
 * Foot must have been called before Overflow is asked. DrawInside draws a given layout clipped to
 * the page.
 */
#include "profile/report_page.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextCharFormat>
#include <algorithm>

#include "orvane/version.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// More characters than any one paragraph of a page can show: a longer text (a name's word of a
// million letters in the working) is cut before it is laid out.
constexpr qsizetype LongestText = 2000;

// One line of text: no line breaks, no more than LongestText characters.
QString Bounded(QString text) {
    if (text.size() > LongestText) {
        // A text of 3000 units keeps its first 2000 and gains the ellipsis. If the 2000th is a
        // high surrogate it goes too, so that no character is cut in half.
        text.truncate(text.at(LongestText - 1).isHighSurrogate() ? LongestText - 1 : LongestText);
        text += u'\u2026';
    }
    // Each break is replaced by exactly one space, so positions in the text, and format ranges
    // that count them, stay right.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return text;
}

}  // namespace

QString ProgramText() {
    return QStringLiteral("Orvane " ORVANE_VERSION);
}

Paragraph::Paragraph(const QString& text, const QFont& font, const QColor& colour,
                     const QPaintDevice* device, qreal width, Fit fit,
                     const QList<QTextLayout::FormatRange>& formats)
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
        // The line that does not fit has already been created, so lineCount() exceeds lines_ and
        // shows below that text was cut.
        if (lines_ == fit.lines || height_ + line.height() > fit.height) {
            break;
        }
        height_ += line.height();
        ++lines_;
    }
    layout_->endLayout();
    // With a limit of 2 lines and a text of 5, the loop stops at lines_ 2 and lineCount 3; lines_
    // then drops to 1, and the second line is drawn from tail_. height_ still counts both. If not
    // even one line fits, nothing is drawn.
    if (lines_ < layout_->lineCount() && lines_ > 0) {
        // The last line kept ends in "…" and the rest of the text goes.
        const QTextLine last = layout_->lineAt(--lines_);
        tail_ = QFontMetricsF(font_, device)
                    .elidedText(layout_->text().mid(last.textStart()), Qt::ElideRight, width);
        tailTop_ = last.y();
    }
}

void Paragraph::Draw(QPainter& painter, const QPointF& at) const {
    painter.setPen(colour_);
    painter.setFont(font_);
    for (int i = 0; i < lines_; ++i) {
        layout_->lineAt(i).draw(&painter, at);
    }
    if (!tail_.isEmpty()) {
        // drawText takes the baseline, whereas tailTop_ is the top of the line, hence the ascent.
        painter.drawText(
            at + QPointF(0, tailTop_ + QFontMetricsF(font_, painter.device()).ascent()), tail_);
    }
}

QTextLayout::FormatRange Range(qsizetype start, qsizetype length, bool bold, bool italic) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return {static_cast<int>(start), static_cast<int>(length), format};
}

QTextLayout::FormatRange TitleRange(std::string_view title) {
    // Measured after conversion, because format ranges count QString units and not the bytes of
    // the string_view.
    return Range(0, FromEngine(title).size() + FromEngine(ParagraphTitleEnd).size(), true, false);
}

// Finds the height at which to cap the tallest items so that all fit the room; shorter ones stay
// whole. Heights 10, 50 and 60 in a room of 90: 10 stays, then 10 + 50 * 2 exceeds 90, so the
// limit is (90 - 10) / 2 = 40. Infinity means no cap is needed, also for an empty list.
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

PageLayout::PageLayout(const QPaintDevice* device, const QRectF& page, qreal scale)
    : device_(device),
      page_(page),
      scale_(scale),
      family_(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()) {}

void PageLayout::Draw(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawRules(painter);
    DrawTexts(painter);
    painter.restore();
}

qreal PageLayout::Points(qreal points) const {
    return points * device_->logicalDpiY() / 72.0;
}

QFont PageLayout::Font(qreal points, bool bold, bool italic) const {
    QFont font(family_);
    // No ligatures: "fi" drawn as one glyph is found by no search for "profile".
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points * scale_);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

qreal PageLayout::Lines(const QFont& font, int count) const {
    return QFontMetricsF(font, device_).height() * count + 0.5;
}

qreal PageLayout::Width(const QString& text, const QFont& font) const {
    return QFontMetricsF(font, device_).horizontalAdvance(text);
}

qreal PageLayout::Text(const QString& text, const QFont& font, const QColor& colour, qreal x,
                       qreal y, qreal width, Fit fit,
                       const QList<QTextLayout::FormatRange>& formats) {
    Paragraph paragraph(text, font, colour, device_, width, fit, formats);
    // Read before the paragraph is moved into the layout.
    const qreal height = paragraph.Height();
    Put(QPointF(x, y), std::move(paragraph));
    return height;
}

void PageLayout::Foot(qreal y) {
    Paragraph foot(ProgramText(), Font(8), Grey, device_, page_.width());
    const qreal footTop = page_.bottom() - foot.Height();
    Put(QPointF(page_.left(), footTop), std::move(foot));
    // With y at 700, a gap of 8 and footTop at 690 this gives 18, too much; zero or less fits.
    overflow_ = y + Gap(8) - footTop;
}

void PageLayout::DrawRules(QPainter& painter) const {
    painter.setPen(QPen(LightGrey, Points(0.75)));
    for (const QLineF& rule : rules_) {
        painter.drawLine(rule);
    }
}

void PageLayout::DrawTexts(QPainter& painter) const {
    for (const auto& [at, text] : texts_) {
        text.Draw(painter, at);
    }
}

bool DrawLargestThatFits(QPainter& painter,
                         const std::function<std::unique_ptr<PageLayout>(qreal scale)>& make) {
    // The half step keeps rounding in the repeated subtraction from letting SmallestScale itself
    // through; when false is returned nothing has been drawn.
    for (qreal scale = 1; scale > SmallestScale + ScaleStep / 2; scale -= ScaleStep) {
        const std::unique_ptr<PageLayout> layout = make(scale);
        if (layout->Overflow() <= 0) {
            layout->Draw(painter);
            return true;
        }
    }
    return false;
}

void DrawInside(QPainter& painter, const QRectF& page, const PageLayout& layout) {
    painter.save();
    // IntersectClip narrows a clip the painter already has instead of replacing it, and restore()
    // brings the old one back.
    painter.setClipRect(page, Qt::IntersectClip);
    layout.Draw(painter);
    painter.restore();
}

}  // namespace orvane::ui
