// Orvane: labels that size themselves to their text.
#pragma once

class QLabel;
class QLineEdit;
class QWidget;

namespace orvane::ui {

// Gives a one-line label the size of its text. A right-aligned label keeps its right edge, any
// other its left edge, and both keep their top.
void FitLabelToText(QLabel* label);

// Sizes a caption that stands on the line of an edit field to its text, with its text on the
// field's baseline and its right edge no nearer the field than the layout puts it. In the faces
// the layout was measured with, the caption keeps its left edge as well; a wider face makes it
// start further left rather than run under the field. Its top stays; the text drops inside it.
void FitCaptionBesideField(QLabel* caption, const QLineEdit* field);

// FitLabelToText for every label in `root` that does not wrap its words (those keep the width
// the layout gives them).
void FitLabelsToText(QWidget* root);

}  // namespace orvane::ui
