// Orvane: a name field: its text in capitals, and the keys it takes.
#pragma once

#include <QString>
#include <QValidator>
#include <functional>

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

// The name key filter: a typed character that a name field does not take becomes the character
// of code 0, which discards the keystroke. It takes the letters A to Z in either case, the space
// and Backspace; every other key is dropped (Enter and Esc too, which a dialog would otherwise
// take).
void FilterNameKey(QChar& key);

// Makes `field` a name field, as every field that takes a name is: every edit in capitals
// (CapitalsValidator); each typed character through `keyPress`, which is or calls FilterNameKey;
// pasted text taken whole, of any length.
void UseNameFieldRules(QLineEdit* field, std::function<void(QChar& key)> keyPress = FilterNameKey);

}  // namespace orvane::ui
