#include "latin_spelling.h"

#include <stdexcept>

#include "orvane/utf8.h"

namespace orvane::cli {

Transliterator* LatinSpelling::MadeOnce() {
    if (!transliterator_ && failure_.empty()) {
        try {
            transliterator_ = std::make_unique<Transliterator>();
        } catch (const std::exception& e) {
            failure_ = e.what();
        }
    }
    return transliterator_.get();
}

std::optional<std::string_view> LatinSpelling::Of(std::string_view name) {
    if (IsAscii(name)) {
        return name;
    }
    Transliterator* const transliterator = MadeOnce();
    if (!transliterator) {
        return std::nullopt;
    }
    latin_ = transliterator->ToLatin(name);
    return latin_;
}

std::vector<TransliteratedCharacter> LatinSpelling::Characters(std::string_view name) {
    if (IsAscii(name) || !MadeOnce()) {
        std::vector<TransliteratedCharacter> characters;
        for (const char c : name) {
            characters.push_back({std::string(1, c), std::string(1, c)});
        }
        return characters;
    }
    return transliterator_->Characters(name);
}

}  // namespace orvane::cli
