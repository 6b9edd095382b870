/*
 * Resizes labels to their size hints, one at a time or across a widget's whole tree of children.
 */
#include "autosize.h"

#include <QLabel>

namespace orvane::ui {

void FitLabelToText(QLabel* label) {
    const QSize size = label->sizeHint();
    QRect bounds = label->geometry();
    if (label->alignment() & Qt::AlignRight) {
        // QRect::right() is the last column inside, hence the + 1: right 99 and width 30 give left
        // 70.
        bounds.setLeft(bounds.right() + 1 - size.width());
    } else {
        bounds.setWidth(size.width());
    }
    bounds.setHeight(size.height());
    label->setGeometry(bounds);
}

void FitLabelsToText(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            FitLabelToText(label);
        }
    }
}

}  // namespace orvane::ui
