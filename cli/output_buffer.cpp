#include "output_buffer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "orvane/utf8.h"

namespace orvane::cli {

namespace {

// What an ASCII byte needs inside a JSON string: nothing (0), the two-character escape of a
// backslash and the character given, or a six-character escape \u00XX ('u').
constexpr std::array<char, 128> JsonEscapes = [] {
    std::array<char, 128> escapes{};
    for (std::size_t c = 0; c < 0x20; ++c) {
        escapes[c] = 'u';
    }
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    return escapes;
}();

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

}  // namespace

OutputBuffer::OutputBuffer(Output& output, std::size_t capacity)
    : output_(output),
      capacity_(std::max<std::size_t>(capacity, 1)),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

void OutputBuffer::AppendPastTheEnd(std::string_view bytes) {
    Flush();
    if (bytes.size() >= capacity_) {
        failed_ = failed_ || !output_.Write(bytes);
        return;
    }
    std::memcpy(buffer_.get(), bytes.data(), bytes.size());
    size_ = bytes.size();
}

void OutputBuffer::AppendLargerDecimal(std::int64_t n) {
    char digits[20];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
    Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void OutputBuffer::AppendJsonText(std::string_view text) {
    // Most texts are printable ASCII without a quote or a backslash, and so their own JSON: one
    // look over them, without a branch per byte, and one copy.
    unsigned char special = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        special |= static_cast<unsigned char>((byte < 0x20) | (byte >= 0x80) | (byte == '"') |
                                              (byte == '\\'));
    }
    if (special == 0) {
        Append(text);
        return;
    }
    std::size_t run = 0;  // the start of the bytes that go out as they are
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            const char escape = JsonEscapes[byte];
            if (escape == 0) {
                ++i;
                continue;
            }
            Append(text.substr(run, i - run));
            if (escape == 'u') {
                constexpr std::string_view hex = "0123456789abcdef";
                const char sequence[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
                Append(std::string_view(sequence, std::size(sequence)));
            } else {
                const char sequence[] = {'\\', escape};
                Append(std::string_view(sequence, std::size(sequence)));
            }
            run = ++i;
            continue;
        }
        // A well-formed character outside ASCII is two bytes or more.
        const std::size_t length = CharacterAt(text, i).size();
        if (length > 1) {
            i += length;
            continue;
        }
        Append(text.substr(run, i - run));
        Append(ReplacementCharacter);
        i += IllFormedLength(text, i);
        run = i;
    }
    Append(text.substr(run));
}

OutputBuffer::Room OutputBuffer::AppendAt(char* at, std::string_view bytes) {
    size_ = static_cast<std::size_t>(at - buffer_.get());
    Append(bytes);
    return MakeRoom();
}

OutputBuffer::Room OutputBuffer::AppendDecimalAt(char* at, std::int64_t n) {
    size_ = static_cast<std::size_t>(at - buffer_.get());
    AppendDecimal(n);
    return MakeRoom();
}

OutputBuffer::Room OutputBuffer::AppendJsonStringAt(char* at, std::string_view text) {
    size_ = static_cast<std::size_t>(at - buffer_.get());
    AppendJsonString(text);
    return MakeRoom();
}

void OutputBuffer::AppendJsonString(std::string_view text) {
    Append('"');
    AppendJsonText(text);
    Append('"');
}

bool OutputBuffer::Flush() {
    if (size_ > 0 && !failed_) {
        failed_ = !output_.Write(std::string_view(buffer_.get(), size_));
    }
    size_ = 0;
    return !failed_;
}

}  // namespace orvane::cli
