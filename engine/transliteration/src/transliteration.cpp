#include "orvane/transliteration.h"

#include <unicode/parseerr.h>
#include <unicode/stringpiece.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <optional>
#include <utility>

#include "orvane/name_words.h"
#include "orvane/utf8.h"

namespace orvane {

namespace {

// The systems people use for their names where ICU has them (BGN/PCGN for Russian, UNGEGN for
// Greek), ICU's defaults for every other script, then Latin to ASCII; ℌ is made H first, as
// Latin-ASCII would make it "x". Last, the nonspacing marks that are left after an ASCII
// character or at the start of a word are dropped: ICU writes a few characters as ASCII and a mark
// (Arabic's decimal separator as a comma and U+0331), and a mark typed after a space sits on no
// letter. Variation selectors are nonspacing marks too, but they belong to the emoji before them.
// A mark after any other character stays with it. Decomposing everything first (NFD) to drop
// every mark would also turn ≠ into = and ∉ into ∈, and strip the vowel signs of scripts that
// ICU cannot spell, so the marks are dropped only where nothing they belong to is left.
constexpr char16_t kRules[] =
    u"::Russian-Latin/BGN;"
    u"::Greek-Latin/UNGEGN;"
    u"::Any-Latin;"
    u"\\u210C > H;"
    u"::Latin-ASCII;"
    u"$mark = [[:Nonspacing_Mark:] - [:Variation_Selector:]];"
    u"[\\u0000-\\u007F] { $mark > ;"
    u"^ $mark > ;";

// Calls `f` with each word of `text`: each run of bytes that separate no words, in order.
template <class F>
void ForEachTypedWord(std::string_view text, F f) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (SeparatesWords(text[i])) {
            if (i > start) {
                f(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        f(text.substr(start));
    }
}

bool IsCombiningMarkAt(std::string_view text, std::size_t position) {
    const std::optional<char32_t> code = CodePointOf(CharacterAt(text, position));
    return code && (U_GET_GC_MASK(static_cast<UChar32>(*code)) & U_GC_M_MASK) != 0;
}

// How many bytes of a word outside ASCII go to ICU at once: all of them up to LongestPiece, or
// the most within that before a character that is no combining mark, so that a letter and its
// marks stay together; when the first letter's marks alone run past LongestPiece, as many as
// fit.
std::size_t PieceLength(std::string_view word) {
    if (word.size() <= Transliterator::LongestPiece) {
        return word.size();
    }
    const std::size_t most = CutBefore(word, Transliterator::LongestPiece);
    for (std::size_t cut = most; cut > 0; cut = CutBefore(word, cut - 1)) {
        if (!IsCombiningMarkAt(word, cut)) {
            return cut;
        }
    }
    return most;
}

}  // namespace

std::vector<std::string_view> TypedWords(std::string_view name) {
    std::vector<std::string_view> words;
    ForEachTypedWord(name, [&](std::string_view word) { words.push_back(word); });
    return words;
}

struct Transliterator::Icu {
    std::unique_ptr<icu::Transliterator> transliterator;
};

Result<Transliterator, std::string> Transliterator::Make() {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    auto icu = std::make_unique<Icu>();
    icu->transliterator.reset(icu::Transliterator::createFromRules(
        "Orvane-ASCII", icu::UnicodeString(kRules), UTRANS_FORWARD, where, status));
    if (U_FAILURE(status) || !icu->transliterator) {
        return std::string("ICU cannot make the transliterator to ASCII: ") + u_errorName(status);
    }
    return Transliterator(std::move(icu));
}

Transliterator::Transliterator(std::unique_ptr<Icu> icu) : icu_(std::move(icu)) {}
Transliterator::~Transliterator() = default;
Transliterator::Transliterator(Transliterator&&) noexcept = default;
Transliterator& Transliterator::operator=(Transliterator&&) noexcept = default;

std::vector<TransliteratedWord> Transliterator::Words(std::string_view utf8) {
    std::vector<TransliteratedWord> words;
    ForEachTypedWord(utf8, [&](std::string_view word) {
        TransliteratedWord spelt{std::string(word), {}};
        AppendLatin(spelt.latin, word);
        words.push_back(std::move(spelt));
    });
    return words;
}

std::string Transliterator::ToLatin(std::string_view utf8) {
    std::string latin;
    latin.reserve(utf8.size());
    std::size_t spelt = 0;  // the bytes of `utf8` spelt so far
    ForEachTypedWord(utf8, [&](std::string_view word) {
        const auto start = static_cast<std::size_t>(word.data() - utf8.data());
        latin.append(utf8.substr(spelt, start - spelt));  // the separators before it, as typed
        AppendLatin(latin, word);
        spelt = start + word.size();
    });
    latin.append(utf8.substr(spelt));
    return latin;
}

void Transliterator::AppendLatin(std::string& latin, std::string_view word) {
    if (IsAscii(word)) {
        latin += word;
        return;
    }
    while (!word.empty()) {
        const std::size_t length = PieceLength(word);
        latin += LatinOfPiece(word.substr(0, length));
        word.remove_prefix(length);
    }
}

const std::string& Transliterator::LatinOfPiece(std::string_view piece) {
    if (const auto known = latin_by_typed_.find(piece); known != latin_by_typed_.end()) {
        return known->second;
    }
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(piece.data(), static_cast<std::int32_t>(piece.size())));
    icu_->transliterator->transliterate(text);
    std::string latin;
    text.toUTF8String(latin);
    const std::size_t bytes = piece.size() + latin.size();
    if (cached_bytes_ + bytes > MostCachedBytes) {
        latin_by_typed_.clear();
        cached_bytes_ = 0;
    }
    cached_bytes_ += bytes;
    return latin_by_typed_.emplace(std::string(piece), std::move(latin)).first->second;
}

}  // namespace orvane
