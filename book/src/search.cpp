/*
 * Matches a typed search against people by keys worked out beforehand. KeysOf gives an entry's
 * names in capitals and in Latin spelling, with its birth date as text; Search brings the typed
 * text into the same forms once, and Finds then only compares strings. A search is a date, a year
 * or part of a name, and just one of these is set.
 */
#include "orvane/book/search.h"

#include <algorithm>

#include "orvane/capitals.h"
#include "orvane/utf8.h"

namespace orvane::book {

namespace {

// The text in the letters A to Z as far as the transliteration goes, each run of whitespace one
// space.
std::string SpellingOf(std::string_view text, Transliterator& transliterator) {
    std::string spelling =
        TidyName(IsAscii(text) ? std::string(text) : transliterator.ToLatin(text));
    RaiseAsciiLetters(spelling);
    return spelling;
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsYear(std::string_view text) {
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

SearchKeys KeysOf(const Entry& entry, Transliterator& transliterator) {
    SearchKeys keys;
    const auto spell = [&](std::string_view given, std::string& capitals, std::string& spelling) {
        const std::string tidy = TidyName(given);
        capitals = ToCapitals(tidy);
        // A name in ASCII is its own spelling, and its capitals raise the same letters.
        spelling = IsAscii(tidy) ? capitals : SpellingOf(tidy, transliterator);
    };
    spell(entry.name, keys.nameCapitals, keys.nameSpelling);
    spell(entry.inUse, keys.inUseCapitals, keys.inUseSpelling);
    keys.born = DateText(entry.born);
    return keys;
}

Search::Search(std::string_view text, Transliterator& transliterator) {
    const std::string tidy = TidyName(text);
    if (tidy.empty()) {
        return;
    }
    // A full date is tried first, then four digits as a year; what is neither is looked for in the
    // names.
    if (const auto date = ParseDate(tidy)) {
        date_ = DateText(date);
    } else if (IsYear(tidy)) {
        year_ = tidy;
    } else {
        capitals_ = ToCapitals(tidy);
        spelling_ = SpellingOf(tidy, transliterator);
    }
}

bool Search::Empty() const {
    return capitals_.empty() && spelling_.empty() && date_.empty() && year_.empty();
}

bool Search::Finds(const SearchKeys& keys) const {
    if (!date_.empty()) {
        return keys.born == date_;
    }
    if (!year_.empty()) {
        // "1971" finds "1971-03-04"; a person without a date has empty text here and is not found.
        return keys.born.starts_with(year_);
    }
    if (Empty()) {
        return true;
    }
    // A part of either name is enough. The spelling can come out empty when nothing
    // transliterates, and an empty part is found in any text, so it is tried only when it holds
    // something.
    return Holds(keys.nameCapitals, capitals_) || Holds(keys.inUseCapitals, capitals_) ||
           (!spelling_.empty() &&
            (Holds(keys.nameSpelling, spelling_) || Holds(keys.inUseSpelling, spelling_)));
}

}  // namespace orvane::book
