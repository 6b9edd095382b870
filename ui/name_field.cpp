/*
 * Capitals are made in place, one character for one, so the text keeps its length and the cursor
 * position given to validate stays right untouched. No input is refused: validate corrects it and
 * accepts.
 */
#include "name_field.h"

namespace orvane::ui {

QString ToCapitals(QString text) {
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        if (code >= u'a' && code <= u'z') {
            c = QChar(static_cast<char16_t>(code - u'a' + u'A'));
        } else if (code >= 128 && c.isLower()) {
            const QChar capital = c.toUpper();
            if (capital.unicode() >= 128) {
                c = capital;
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
