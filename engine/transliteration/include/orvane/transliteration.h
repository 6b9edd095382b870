// Orvane: a name typed in any script, spelt in ASCII word by word, so that the letters A to Z
// that carry the values can be read from it.
//
// Each word (the text between the bytes that separate words, SeparatesWords in
// orvane/name_words.h: whitespace and hyphens) is spelt as a whole, so that ICU can read a
// letter with its neighbours: Cyrillic Щ is SHCH, Greek ευ is EV before a vowel and γγ is NG. The
// separators stay as they are, so the spelling has the typed name's words, in order; where ICU
// puts a space inside a word (between the syllables of Han, 张小明 giving "zhang xiao ming"), the
// spelling has more words than the name.
//
// ICU's rules, in order: Russian to Latin by BGN/PCGN (Щукина "Shchukina", Юлия "Yuliya"), Greek
// to Latin by UNGEGN, the ELOT 743 system (Ευάγγελος "Evangelos"), any other script to Latin by
// ICU's defaults, then Latin to ASCII (É→E, Ø→O, Ł→L, Æ→AE, ß→ss). What these leave that is no
// letter stays for the caller to drop: BGN's soft and hard signs become ' and " (Илья "Il'ya"),
// and its middle dot between two letters read apart (тс, "t·s") becomes ":", as the Greek rules
// read a middle dot as the Greek ano teleia (Unicode makes the two one character); they read a
// semicolon as the Greek question mark, so a ; inside a word outside ASCII becomes "?".
// Then the nonspacing marks left after an ASCII character or at the start of a word are dropped
// (ICU spells a few characters as ASCII followed by a mark, and a mark typed after a space sits
// on no letter). Other marks stay, so that a character ICU cannot spell (an emoji with its
// variation selector, a Khmer letter with its vowel sign) comes out whole, as typed. The one
// letter that Latin-ASCII gets wrong, black-letter ℌ (which it makes "x"), is spelt H first.
// The case is ICU's; the caller raises the letters itself.
//
// What ICU cannot know stays unknown: Japanese kanji are read as Mandarin (田中 gives "tian
// zhong"), and Hebrew and Arabic written without their vowel points come out without vowels
// (שלום gives "slwm").
//
// A word longer than LongestPiece bytes (no name's) is spelt a piece at a time, each cut before
// a character that is no combining mark where the piece has one: ICU's time grows with the
// square of the length of what it is given. A spelling that depends on letters on both sides of
// a cut may then differ from the word's as a whole.
//
// Nothing here throws: when ICU cannot make its transliterator (ICU without its data), Make says
// why as a value.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "orvane/conversion.h"

namespace orvane {

// One word of a name as typed (its bytes as given) and what it becomes in ASCII.
struct TransliteratedWord {
    std::string typed;
    std::string latin;  // ASCII where the transliterator has an answer; what it leaves outside
                        // ASCII (an emoji, a symbol) stays as it is, and an ill-formed UTF-8
                        // sequence becomes U+FFFD (as long as IllFormedLength in orvane/utf8.h
                        // says); spaces where ICU set syllables apart
};

// The words of a name in order: the runs of bytes between separators (SeparatesWords), never
// empty, each a view into `name`.
std::vector<std::string_view> TypedWords(std::string_view name);

// Spells names in ASCII. It keeps ICU's answer for each word outside ASCII it has met (up to
// MostCachedBytes of them, typed and spelt, then it starts over), as names repeat the same few
// words and asking ICU costs tens of microseconds each time. Use one Transliterator from one
// thread at a time.
class Transliterator {
public:
    static constexpr std::size_t LongestPiece = 1024;
    static constexpr std::size_t MostCachedBytes = 1 << 20;

    // ICU's transliterator, made ready (ICU takes some milliseconds), or the text of ICU's error.
    static Result<Transliterator, std::string> Make();

    ~Transliterator();
    // Moving takes the cache along; the Transliterator moved from can then only be assigned to
    // or destroyed.
    Transliterator(Transliterator&&) noexcept;
    Transliterator& operator=(Transliterator&&) noexcept;

    // The name word by word (TypedWords). An ASCII word is its own latin and never reaches ICU.
    std::vector<TransliteratedWord> Words(std::string_view utf8);
    // The whole name: the latin of each word, with the separators between them as typed.
    std::string ToLatin(std::string_view utf8);

private:
    struct Icu;  // ICU's transliterator, kept out of this header
    explicit Transliterator(std::unique_ptr<Icu> icu);

    // Appends the latin of one word to `latin`.
    void AppendLatin(std::string& latin, std::string_view word);
    // The latin of a piece of a word outside ASCII (PieceLength), from the cache or from ICU.
    const std::string& LatinOfPiece(std::string_view piece);

    // Looks words up by view, without a string made for each.
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unique_ptr<Icu> icu_;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> latin_by_typed_;
    std::size_t cached_bytes_ = 0;
};

}  // namespace orvane
