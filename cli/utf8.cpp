/*
 * Takes the expected length and second-byte range from the lead byte, checks the bytes after it,
 * and returns a view into the caller's text.
 */
#include "utf8.h"

namespace orvane::cli {

std::string_view CharacterAt(std::string_view text, std::size_t position) {
    if (position >= text.size()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length = 1;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only start overlong forms, so they keep length 1, as ASCII does.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    }
    // The size check keeps the loop from reading past a sequence cut short by the end.
    if (length == 1 || position + length > text.size()) {
        return text.substr(position, 1);
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        const bool ok = i == 1 ? (byte >= low && byte <= high) : (byte >= 0x80 && byte <= 0xBF);
        // ED A0 80 fails at A0, above 9F, so ED is returned alone.
        if (!ok) {
            return text.substr(position, 1);
        }
    }
    return text.substr(position, length);
}

}  // namespace orvane::cli
