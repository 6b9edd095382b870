// Orvane: finding people in the book as one types: the rule that the People window and
// `orvane-cli people list --search` share.
//
// A search text finds a person when, with its whitespace at either end dropped:
// - it is empty (everyone); or
// - it is a whole date, YYYY-MM-DD, and is their birth date; or four digits, and is the year of
//   their birth date; or
// - it is part of either name, case and accents folded: the capitals of the text are part of the
//   capitals of the name, or its spelling in the letters A to Z (the transliteration, raised to
//   capitals, each run of whitespace one space) is part of the name's spelling. So "zoe" finds
//   Zoë, "shchuk" finds Щукина, and "Щук" finds it too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvane/book/person.h"
#include "orvane/transliteration.h"

namespace orvane::book {

// What the rule compares of one person, worked out once (a window keeps one per person, so that
// a key in the search field compares texts only).
struct SearchKeys {
    std::string nameCapitals, inUseCapitals;
    std::string nameSpelling, inUseSpelling;
    std::string born;  // YYYY-MM-DD, or empty
};

// `transliterator` spells the names outside ASCII; ASCII names never reach it.
SearchKeys KeysOf(const Entry& entry, Transliterator& transliterator);

// A search text, worked out once for all the people it is compared with.
class Search {
public:
    Search(std::string_view text, Transliterator& transliterator);
    bool Finds(const SearchKeys& keys) const;
    bool Empty() const;

private:
    std::string capitals_, spelling_, date_, year_;
};

}  // namespace orvane::book
