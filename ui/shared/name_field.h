// Orvane: a name field: its text in capitals, and the keys it takes.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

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

// Makes `field` a name field, as every field that takes a name is: every edit in capitals
// (CapitalsValidator); from the keyboard the letters A to Z in either case, the space and
// Backspace, every other key dropped (Enter and Esc too, which a dialog would otherwise take);
// pasted text taken whole, of any length.
void UseNameFieldRules(QLineEdit* field);

}  // namespace orvane::ui
