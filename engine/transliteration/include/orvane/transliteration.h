// Orvane: a name typed in any script, spelt in ASCII letter by letter, so that the letters A to
// Z that carry the values can be read from it.
//
// Each character is transliterated on its own, never the name as a whole: a character is a code
// point with the combining marks that follow it (general categories Mn, Mc and Me), and its
// ASCII spelling is what ICU makes of that character alone. A user can then check the result
// letter by letter, and a letter-by-letter table of the name matches the numbers worked out from
// it. The price is that whatever ICU would decide from a character's neighbours is decided
// without them: Han syllables are not set apart by spaces (张三 gives "zhangsan", one word), a
// small kana is spelt on its own (きょうこ gives "ki~youko"), the kana long-vowel mark ー has
// no spelling of its own and stays as it is, and Greek pairs such as γγ and ευ are spelt letter
// by letter ("Eyaggelos" rather than "Euangelos").
//
// ICU's rules: any script to Latin, then Latin to ASCII (É→E, Ø→O, Ł→L, Æ→AE, ß→ss; Cyrillic
// letter for letter, so я→a and щ→s), then the nonspacing marks that are left after an ASCII
// character, or at the start, are dropped (ICU spells a capital Ь as an apostrophe followed by
// U+0331, and a mark typed after a space sits on no letter). Other marks stay, so that a
// character ICU cannot spell (an emoji with its variation selector, a Khmer letter with its
// vowel sign) comes out whole, as typed. The case is ICU's; the caller raises the letters itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

// One character of a name as typed (a code point with the combining marks that follow it, in
// UTF-8; an ill-formed UTF-8 sequence, as long as IllFormedLength in orvane/utf8.h says, counts
// as one character and becomes U+FFFD) and what it becomes in ASCII.
struct TransliteratedCharacter {
    std::string typed;
    std::string latin;  // ASCII where the transliterator has an answer; a character it leaves
                        // outside ASCII (an emoji, a symbol) stays as it is, in UTF-8
};

// Spells names in ASCII. It keeps ICU's answer for each character outside ASCII it has met (up
// to a fixed number of them, then it starts over), as names repeat the same few characters and
// asking ICU costs microseconds each time. Use one Transliterator from one thread at a time.
class Transliterator {
public:
    // Throws std::runtime_error naming ICU's error when ICU cannot make its transliterator.
    Transliterator();
    ~Transliterator();
    // Moving takes the cache along; the Transliterator moved from can then only be assigned to
    // or destroyed.
    Transliterator(Transliterator&&) noexcept;
    Transliterator& operator=(Transliterator&&) noexcept;

    // The name character by character. ASCII characters are their own latin and never reach
    // ICU.
    std::vector<TransliteratedCharacter> Characters(std::string_view utf8);
    // The same, joined: the latin of every character in order.
    std::string ToLatin(std::string_view utf8);

private:
    // The latin of one character as typed, from the cache or from ICU.
    const std::string& LatinOf(const std::string& typed);

    struct Icu;  // ICU's transliterator, kept out of this header
    std::unique_ptr<Icu> icu_;
    std::unordered_map<std::string, std::string> latin_by_typed_;
};

}  // namespace orvane
