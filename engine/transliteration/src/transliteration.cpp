#include "orvane/transliteration.h"

#include <unicode/parseerr.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "orvane/utf8.h"

namespace orvane {

namespace {

// Any script to Latin, Latin to ASCII, then the nonspacing marks that are left after an ASCII
// character or at the start are dropped: ICU writes U+0331 after the apostrophe it makes of a
// lone Ь or Ъ, and a mark typed after a space or at the start of a name sits on no letter.
// Variation selectors are nonspacing marks too, but they belong to the emoji before them.
// A mark after any other character stays with it. Decomposing everything first (NFD) to drop
// every mark would also turn ≠ into = and ∉ into ∈, and strip the vowel signs of scripts that
// ICU cannot spell, so the marks are dropped only where nothing they belong to is left.
constexpr char16_t kRules[] =
    u"::Any-Latin;"
    u"::Latin-ASCII;"
    u"$mark = [[:Nonspacing_Mark:] - [:Variation_Selector:]];"
    u"[\\u0000-\\u007F] { $mark > ;"
    u"^ $mark > ;";

// A text of ever new characters (marks can be stacked without end) would make the cache grow
// with the text; once it holds this many characters it starts over.
constexpr std::size_t kMostCachedCharacters = 1 << 16;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

bool IsCombiningMark(char32_t code) {
    return (U_GET_GC_MASK(static_cast<UChar32>(code)) & U_GC_M_MASK) != 0;
}

// Appends the character that starts at `position` to `typed`, an ill-formed sequence as U+FFFD,
// and returns where the next character starts.
std::size_t ReadCharacter(std::string_view text, std::size_t position, std::string& typed) {
    const std::string_view first = CharacterAt(text, position);
    std::size_t next = position + first.size();
    if (CodePointOf(first)) {
        typed += first;
    } else {
        typed += kReplacementCharacter;
        next = position + IllFormedLength(text, position);
    }
    while (next < text.size()) {
        const std::string_view after = CharacterAt(text, next);
        const std::optional<char32_t> code = CodePointOf(after);
        if (!code || !IsCombiningMark(*code)) {
            break;
        }
        typed += after;
        next += after.size();
    }
    return next;
}

}  // namespace

struct Transliterator::Icu {
    std::unique_ptr<icu::Transliterator> transliterator;
};

Transliterator::Transliterator() : icu_(std::make_unique<Icu>()) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    icu_->transliterator.reset(icu::Transliterator::createFromRules(
        "Orvane-ASCII", icu::UnicodeString(kRules), UTRANS_FORWARD, where, status));
    if (U_FAILURE(status) || !icu_->transliterator) {
        throw std::runtime_error(std::string("ICU cannot make the transliterator to ASCII: ") +
                                 u_errorName(status));
    }
}

Transliterator::~Transliterator() = default;
Transliterator::Transliterator(Transliterator&&) noexcept = default;
Transliterator& Transliterator::operator=(Transliterator&&) noexcept = default;

std::vector<TransliteratedCharacter> Transliterator::Characters(std::string_view utf8) {
    std::vector<TransliteratedCharacter> characters;
    for (std::size_t position = 0; position < utf8.size();) {
        TransliteratedCharacter character;
        position = ReadCharacter(utf8, position, character.typed);
        character.latin = LatinOf(character.typed);
        characters.push_back(std::move(character));
    }
    return characters;
}

std::string Transliterator::ToLatin(std::string_view utf8) {
    std::string latin;
    latin.reserve(utf8.size());
    std::string typed;
    for (std::size_t position = 0; position < utf8.size();) {
        typed.clear();
        position = ReadCharacter(utf8, position, typed);
        latin += LatinOf(typed);
    }
    return latin;
}

const std::string& Transliterator::LatinOf(const std::string& typed) {
    if (typed.size() == 1) {
        return typed;  // ASCII: every other character takes two bytes or more
    }
    if (const auto known = latin_by_typed_.find(typed); known != latin_by_typed_.end()) {
        return known->second;
    }
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(typed);
    icu_->transliterator->transliterate(text);
    std::string latin;
    text.toUTF8String(latin);
    if (latin_by_typed_.size() >= kMostCachedCharacters) {
        latin_by_typed_.clear();
    }
    return latin_by_typed_.emplace(typed, std::move(latin)).first->second;
}

}  // namespace orvane
