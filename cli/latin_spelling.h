// Orvane: names spelt in ASCII for the commands that read names in any script.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/transliteration.h"

namespace orvane::cli {

// A name in ASCII is its own spelling and never reaches ICU; any other goes through ICU's
// transliterator word by word, made when the first such name comes (ICU takes some milliseconds
// to make it) and only once.
class LatinSpelling {
public:
    // How the transliterator is made: ICU's, unless a test stands in for ICU without its data.
    using Maker = Result<Transliterator, std::string> (*)();
    explicit LatinSpelling(Maker make = &Transliterator::Make) : make_(make) {}

    // The name in ASCII letters where the transliterator has an answer, valid until the next
    // call; nothing when the transliterator could not be made (FailureText says why).
    std::optional<std::string_view> Of(std::string_view name);
    // The name word by word, each with its spelling; for a name that Of spelt.
    std::vector<TransliteratedWord> Words(std::string_view name);
    const std::string& FailureText() const { return failure_; }

private:
    Transliterator* MadeOnce();

    Maker make_;
    std::optional<Transliterator> transliterator_;
    std::string failure_;
    std::string latin_;
};

}  // namespace orvane::cli
