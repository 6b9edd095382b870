// Orvane: the name field shows its text in capitals.
#pragma once

#include <QString>
#include <QValidator>

namespace orvane::ui {

// What the name field shows while it holds no name.
inline const QString NamePlaceholder = QStringLiteral("ENTER NAME HERE");

// The text in capitals, character for character, by the one rule that names follow everywhere
// in Orvane (orvane::CapitalOf): a to z become A to Z, other lower-case letters their capital
// where that is one character outside ASCII.
QString ToCapitals(QString text);

// Puts every edit of a line edit, typed or pasted, into capitals as part of that edit, so the
// field changes once per edit and always holds capitals.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace orvane::ui
