// Orvane: the labels of the profile window's rows, as the core numbers and the years ahead make
// them and show their texts.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

#include "profile/wrapped_label.h"

namespace orvane::ui {

// What stands in a number's place when it cannot be worked out; a note says why.
inline const QString NoValue = QStringLiteral("\u2014");

// A label of a row (a QLabel or a WrappedLabel), plain text at the top left, in the window's own
// font made bold when `bold`.
template <class Label>
Label* RowLabel(QWidget* parent, const QString& name, bool bold) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Shows `text` in `label`, or hides the label when there is none.
inline void ShowText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}
inline void ShowText(WrappedLabel* label, const QString& text) {
    label->SetText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace orvane::ui
