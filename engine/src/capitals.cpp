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

std::string ToCapitals(std::string_view text) {
    std::string capitals;
    capitals.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            capitals += static_cast<char>(CapitalOf(byte));
            ++i;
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
    return capitals;
}

}  // namespace orvane
