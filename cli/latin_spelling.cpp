/*
 * Spells names in ASCII: an ASCII name passes ICU by in both Of and Words, and any other asks
 * MadeOnce for the one transliterator they share.
 */
#include "latin_spelling.h"

#include <utility>

#include "orvane/utf8.h"

namespace orvane::cli {

Transliterator* LatinSpelling::MadeOnce() {
    // Either outcome is remembered, so a failure with a text is not tried again for later names.
    if (!transliterator_ && failure_.empty()) {
        auto made = make_();
        if (made) {
            transliterator_.emplace(std::move(made).value());
        } else {
            failure_ = made.error();
        }
    }
    return transliterator_ ? &*transliterator_ : nullptr;
}

std::optional<std::string_view> LatinSpelling::Of(std::string_view name) {
    if (IsAscii(name)) {
        // This views the caller's own text, not latin_, so it lasts only as long as that text.
        return name;
    }
    Transliterator* const transliterator = MadeOnce();
    if (!transliterator) {
        return std::nullopt;
    }
    latin_ = transliterator->ToLatin(name);
    return latin_;
}

std::vector<TransliteratedWord> LatinSpelling::Words(std::string_view name) {
    if (Transliterator* const transliterator = IsAscii(name) ? nullptr : MadeOnce()) {
        return transliterator->Words(name);
    }
    std::vector<TransliteratedWord> words;  // ASCII: each word is its own spelling
    for (const std::string_view word : TypedWords(name)) {
        words.push_back({std::string(word), std::string(word)});
    }
    return words;
}

}  // namespace orvane::cli
