/*
 * Sets labels to their size hints, holding the edge their alignment calls for; a caption beside a
 * field is first pushed down to the field's baseline.
 */
#include "main/autosize.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace orvane::ui {

void FitLabelToText(QLabel* label) {
    const QSize size = label->sizeHint();
    QRect bounds = label->geometry();
    if (label->alignment() & Qt::AlignRight) {
        // QRect's right() is left + width - 1, hence the + 1: right 99 and width 40 give left 60.
        bounds.setLeft(bounds.right() + 1 - size.width());
    } else {
        bounds.setWidth(size.width());
    }
    bounds.setHeight(size.height());
    label->setGeometry(bounds);
}

void FitCaptionBesideField(QLabel* caption, const QLineEdit* field) {
    const int right = caption->geometry().right();  // where the layout ends it
    // A line edit centres its line of text in its frame.
    const QFontMetrics fieldMetrics = field->fontMetrics();
    const int fieldBaseline =
        field->y() + (field->height() - fieldMetrics.height() + 1) / 2 + fieldMetrics.ascent();
    const int drop = fieldBaseline - (caption->y() + caption->fontMetrics().ascent());
    // Set before the fit, because the size hint includes the margins; a caption already below the
    // baseline gets none.
    caption->setContentsMargins(0, std::max(drop, 0), 0, 0);
    FitLabelToText(caption);
    // A left-aligned caption that grew past its old right edge moves left to end there.
    caption->move(std::min(caption->x(), right + 1 - caption->width()), caption->y());
}

void FitLabelsToText(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            FitLabelToText(label);
        }
    }
}

}  // namespace orvane::ui
