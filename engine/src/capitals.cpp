#include "orvane/capitals.h"

#include <unicode/uchar.h>

#include "orvane/utf8.h"

namespace orvane {

char32_t CapitalOf(char32_t code) {
    if (code >= U'a' && code <= U'z') {
        return code - U'a' + U'A';
    }
    if (code < 0x80 || !u_islower(static_cast<UChar32>(code))) {
        return code;
    }
    // The simple, one-character mapping: characters whose capital is longer (ß) keep theirs.
    const auto capital = static_cast<char32_t>(u_toupper(static_cast<UChar32>(code)));
    return capital >= 0x80 ? capital : code;
}

void AppendCapitals(std::string& capitals, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // A run of ASCII bytes in one step: most names are nothing else.
        std::size_t run = i;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80) {
            ++run;
        }
        if (run > i) {
            const std::size_t at = capitals.size();
            capitals.append(text.substr(i, run - i));
            RaiseAsciiLetters(std::span(capitals).subspan(at));
            i = run;
            continue;
        }
        const std::string_view character = CharacterAt(text, i);
        i += character.size();
        if (const auto code = CodePointOf(character)) {
            AppendUtf8(capitals, CapitalOf(*code));
        } else {
            capitals += character;  // a byte that is no character by itself
        }
    }
}

std::string ToCapitals(std::string_view text) {
    std::string capitals;
    capitals.reserve(text.size());
    AppendCapitals(capitals, text);
    return capitals;
}

void RaiseAsciiLetters(std::span<char> text) {
    for (char& c : text) {
        c = AsciiCapital(c);
    }
}

}  // namespace orvane
