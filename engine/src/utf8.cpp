#include "orvane/utf8.h"

namespace orvane {

namespace {

// What the bytes from `position` on hold: the length that the byte there announces (1 for an
// ASCII byte and for a byte that starts no sequence) and how many bytes from it on fit that
// sequence, the byte itself included.
struct Sequence {
    std::size_t length = 1;
    std::size_t fitting = 1;
};

Sequence SequenceAt(std::string_view text, std::size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    Sequence sequence;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        sequence.length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        sequence.length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        sequence.length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    }
    while (sequence.fitting < sequence.length && position + sequence.fitting < text.size()) {
        const auto byte = static_cast<unsigned char>(text[position + sequence.fitting]);
        const bool fits =
            sequence.fitting == 1 ? (byte >= low && byte <= high) : (byte >= 0x80 && byte <= 0xBF);
        if (!fits) {
            break;
        }
        ++sequence.fitting;
    }
    return sequence;
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

bool IsAscii(std::string_view text) {
    // Without a branch per byte, so that the compiler can look at many bytes at once: any byte
    // at or above 0x80 sets the top bit.
    unsigned char bytes = 0;
    for (const char c : text) {
        bytes |= static_cast<unsigned char>(c);
    }
    return bytes < 0x80;
}

std::string_view CharacterAt(std::string_view text, std::size_t position) {
    if (position >= text.size()) {
        return {};
    }
    const Sequence sequence = SequenceAt(text, position);
    return text.substr(position, sequence.fitting == sequence.length ? sequence.length : 1);
}

std::size_t IllFormedLength(std::string_view text, std::size_t position) {
    return position < text.size() ? SequenceAt(text, position).fitting : 0;
}

std::size_t CutBefore(std::string_view text, std::size_t position) {
    if (position >= text.size()) {
        return text.size();
    }
    for (std::size_t back = 0; back < 4 && back <= position; ++back) {
        if (!IsContinuationByte(text[position - back])) {
            return position - back;
        }
    }
    return position;
}

}  // namespace orvane

namespace orvane {

std::optional<char32_t> CodePointOf(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.empty() ? 0x80 : character[0]);
    if (character.size() == 1) {
        return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
    }
    // Two, three or four bytes: the lead's payload bits, then six bits from each byte after it.
    char32_t code = lead & (0x7F >> character.size());
    for (const char byte : character.substr(1)) {
        code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    }
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    const auto byte = [&text](char32_t bits) { text += static_cast<char>(bits); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

}  // namespace orvane
