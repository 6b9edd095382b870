#include "orvane/birthdate.h"

#include <algorithm>
#include <string>

#include "orvane/digit_sum.h"
#include "orvane/utf8.h"

namespace orvane {

Result<BirthdateResults, BirthdateError> ReduceBirthdate(std::string_view text) {
    // Blocks keep the inner loop free of early exits, so the compiler can vectorise it; a
    // block with a non-digit is then searched for the first one.
    constexpr std::size_t Block = 4096;
    std::int64_t primary = 0;
    for (std::size_t start = 0; start < text.size(); start += Block) {
        const std::size_t end = std::min(text.size(), start + Block);
        std::uint32_t blockSum = 0;  // at most 9 * 4096
        unsigned char bad = 0;
        for (std::size_t i = start; i < end; ++i) {
            const auto digit = static_cast<unsigned char>(text[i] - '0');
            bad |= static_cast<unsigned char>(digit > 9);
            blockSum += digit;
        }
        if (bad) {
            const auto it = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start),
                                         text.begin() + static_cast<std::ptrdiff_t>(end),
                                         [](char c) { return c < '0' || c > '9'; });
            const auto position = static_cast<std::size_t>(it - text.begin());
            return BirthdateError{ConversionError{std::string(CharacterAt(text, position))},
                                  position};
        }
        primary += blockSum;
    }

    BirthdateResults results;
    results.primary = primary;
    results.secondary = DigitSum(primary);
    results.final = results.secondary >= 10 ? DigitSum(results.secondary) : 0;
    results.finalShown = results.final >= 1;
    return results;
}

}  // namespace orvane
