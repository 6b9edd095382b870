/*
 * Cuts a label's text only while painting it: the base class holds the whole text, the size hints
 * measure the ellipsis alone, and no shortened copy has to be kept in step.
 */
#include "profile/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace orvane::ui {

namespace {

const QString Ellipsis = QStringLiteral("\u2026");

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Ignored lets the layout set any width, whatever the hint; Fixed holds the height at the
    // hint's one line.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::SetText(const QString& text) {
    setText(text);
    setToolTip(text);
}

QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {
        fontMetrics().horizontalAdvance(Ellipsis) + margins.left() + margins.right() + 2 * margin(),
        fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return sizeHint();
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Measured against the current width at each paint, so a resize needs nothing more.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area,
                          static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace orvane::ui
