#include "main/name_field.h"

#include "orvane/capitals.h"

namespace orvane::ui {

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

}  // namespace orvane::ui
