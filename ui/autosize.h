// Orvane: labels that size themselves to their text.
#pragma once

class QLabel;
class QWidget;

namespace orvane::ui {

// Gives a one-line label the size of its text. A right-aligned label keeps its right edge, any
// other its left edge, and both keep their top.
void FitLabelToText(QLabel* label);

// FitLabelToText for every label in `root` that does not wrap its words (those keep the width
// the layout gives them).
void FitLabelsToText(QWidget* root);

}  // namespace orvane::ui
