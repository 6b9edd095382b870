#include "shared/name_field.h"

#include <QLineEdit>
#include <limits>

#include "orvane/capitals.h"
#include "orvane/letter_table.h"
#include "shared/key_filter.h"

namespace orvane::ui {

namespace {

// Whether a name field takes `key` from the keyboard: a letter of the alphabet, in either case,
// or the space.
bool NameKey(QChar key) {
    const char16_t c = key.unicode();
    return c == u' ' ||
           (c < 128 && Alphabet.find(AsciiCapital(static_cast<char>(c))) != std::string_view::npos);
}

}  // namespace

QString ToCapitals(QString text) {
    // Capitals take as many UTF-16 units as their letters (a case pair never leaves its plane),
    // so the text is changed in place; anything else is left as it is.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t capital = CapitalOf(QChar::surrogateToUcs4(c, text.at(i + 1)));
            if (QChar::requiresSurrogates(capital)) {
                text[i] = QChar(QChar::highSurrogate(capital));
                text[i + 1] = QChar(QChar::lowSurrogate(capital));
            }
            ++i;
        } else if (!c.isSurrogate()) {
            const char32_t capital = CapitalOf(c.unicode());
            if (!QChar::requiresSurrogates(capital)) {
                text[i] = QChar(static_cast<char16_t>(capital));
            }
        }
    }
    return text;
}

QValidator::State CapitalsValidator::validate(QString& input, int& /*pos*/) const {
    input = ToCapitals(std::move(input));
    return Acceptable;
}

void FilterNameKey(QChar& key) {
    if (key != Backspace && !NameKey(key)) {
        key = QChar(0);
    }
}

void UseNameFieldRules(QLineEdit* field, std::function<void(QChar& key)> keyPress) {
    field->setValidator(new CapitalsValidator(field));
    new KeyPressFilter(
        field, [keyPress = std::move(keyPress)](const QString&, QChar& key) { keyPress(key); });
    // No stop at QLineEdit's usual 32,767 characters: a long name is taken whole.
    field->setMaxLength(std::numeric_limits<int>::max());
}

}  // namespace orvane::ui
