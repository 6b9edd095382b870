#include "orvane/name_words.h"

#include "orvane/capitals.h"

namespace orvane {

void SplitWords(std::string_view name, NameWords& result) {
    // The letters are never more than the name's bytes: each letter comes from one byte, and
    // each space between two words from at least one.
    result.letters.resize(name.size());
    result.ignored.clear();
    char* const start = result.letters.data();
    char* out = start;
    bool wordEnded = false;
    for (const char c : name) {
        const char capital = AsciiCapital(c);
        if (capital >= 'A' && capital <= 'Z') {
            if (wordEnded && out != start) {
                *out++ = ' ';
            }
            wordEnded = false;
            *out++ = capital;
        } else if (IsNameWhitespace(c)) {
            wordEnded = true;
        } else {
            result.ignored += c;  // every byte of a character outside ASCII, so it stays whole
            wordEnded = wordEnded || SeparatesWords(c);
        }
    }
    result.letters.resize(static_cast<std::size_t>(out - start));
}

}  // namespace orvane
