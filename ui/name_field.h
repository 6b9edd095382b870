// Orvane: the name field shows its text in capitals.
#pragma once

#include <QString>
#include <QValidator>

namespace orvane::ui {

// The text in capitals, character for character: a to z become A to Z, and other lower-case
// letters their capital where that is one character outside ASCII (so é becomes É, while ß,
// ı and ſ stay as they are, and no character outside ASCII ever turns into a letter A to Z).
QString ToCapitals(QString text);

// Puts every edit of a line edit, typed or pasted, into capitals as part of that edit, so the
// field changes once per edit and always holds capitals.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace orvane::ui
