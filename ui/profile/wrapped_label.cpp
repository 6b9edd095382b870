#include "profile/wrapped_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace orvane::ui {

namespace {

// A wrapped text's lines are at most this many average characters wide when the layout lets it
// choose, and never made narrower than a quarter of that.
constexpr int PreferredCharacters = 60;

// The longest run of characters without a space that a line may have to hold.
constexpr qsizetype LongestRun = 32;

}  // namespace

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedLabel::SetText(const QString& text) {
    QString breakable;
    qsizetype run = 0;
    for (const QChar c : text) {
        if (run == LongestRun && !c.isLowSurrogate()) {
            breakable += u'\u200B';
            run = 0;
        }
        breakable += c;
        run = c.isSpace() ? 0 : run + 1;
    }
    setText(breakable);
}

void WrappedLabel::KeepRoomFor(const QStringList& texts) {
    if (texts != room_) {
        room_ = texts;
        roomMeasures_ = {};
        updateGeometry();
    }
}

int WrappedLabel::Height(const QString& text, int width) const {
    if (text.isEmpty()) {
        return 0;
    }
    const QMargins margins = contentsMargins();
    const int inner = std::max(1, width - margins.left() - margins.right());
    return fontMetrics()
               .boundingRect(QRect(0, 0, inner, QWIDGETSIZE_MAX), Qt::TextWordWrap | alignment(),
                             text)
               .height() +
           margins.top() + margins.bottom();
}

int WrappedLabel::Cached(Measures& measures, int width, const std::function<int()>& measure) {
    for (const Measure& m : measures.at) {
        if (m.width == width) {
            return m.height;
        }
    }
    Measure& m = measures.at[measures.next];
    measures.next = (measures.next + 1) % measures.at.size();
    m = {width, measure()};
    return m.height;
}

int WrappedLabel::heightForWidth(int width) const {
    if (text() != measuredText_) {
        measuredText_ = text();
        measures_ = {};
    }
    const int own = Cached(measures_, width, [&] { return Height(text(), width); });
    const int room = Cached(roomMeasures_, width, [&] {
        int tallest = 0;
        for (const QString& text : room_) {
            tallest = std::max(tallest, Height(text, width));
        }
        return tallest;
    });
    return std::max(own, room);
}

QSize WrappedLabel::sizeHint() const {
    const int preferred = fontMetrics().averageCharWidth() * PreferredCharacters;
    // Its height at the width it has, which its layout has asked about already.
    return {preferred, heightForWidth(width() > 0 ? width() : preferred)};
}

QSize WrappedLabel::minimumSizeHint() const {
    // As QLabel's: the layout may give a wrapped text as little as one line's height, and asks
    // heightForWidth for what it needs.
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * PreferredCharacters / 4,
            fontMetrics().height() + margins.top() + margins.bottom()};
}

void WrappedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measures_ = {};
        roomMeasures_ = {};
    }
    QLabel::changeEvent(event);
}

}  // namespace orvane::ui
