// Orvane: the labels of the profile window's rows, as the core numbers, the two people side by
// side and the years ahead make them and show their texts.
#pragma once

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include "profile/wrapped_label.h"

namespace orvane::ui {

// What stands in a number's place when it cannot be worked out; a note says why.
inline const QString NoValue = QStringLiteral("\u2014");

// The face of a core number's value: the window's own, bold and larger, to be seen at once.
inline QFont ValueFont(QFont font) {
    font.setBold(true);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 1.6);
    } else {
        font.setPixelSize(font.pixelSize() * 8 / 5);
    }
    return font;
}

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

// A cell of a row whose labels stand one under another: a widget named `name`, and the column
// its labels go into.
inline QVBoxLayout* RowCell(QWidget* parent, const QString& name) {
    auto* cell = new QWidget(parent);
    cell->setObjectName(name);
    auto* lines = new QVBoxLayout(cell);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    return lines;
}

// The rule between two rows.
inline QFrame* RowRule(QWidget* parent, const QString& name) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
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

// Shows a value in `label`, and tells a screen reader what it is the value of: "Expression: 8"
// (the label alone would say "8").
inline void ShowValue(QLabel* label, const QString& of, const QString& value) {
    label->setText(value);
    const QString name = of + QStringLiteral(": ") + value;
    if (label->accessibleName() != name) {
        label->setAccessibleName(name);
    }
}

}  // namespace orvane::ui
