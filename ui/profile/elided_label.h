// Orvane: a one-line label that shows as much of its text as its width holds.
#pragma once

#include <QLabel>

namespace orvane::ui {

// A plain-text label of one line, whatever its text: a text wider than the label ends in "…".
// The text stays whole (text(), its tooltip, and what a screen reader reads). It asks the layout
// for no more width than "…": a name typed on widens nothing and moves nothing.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Shows `text`, with the whole of it as the tooltip.
    void SetText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane::ui
