#include "orvane/birthdate.h"

#include <algorithm>
#include <optional>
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

std::vector<Date> DatesOfDigits(std::string_view digits) {
    // The value of the digits from `from`, `count` of them; nothing when there are none or the
    // first is a leading zero.
    const auto number = [digits](std::size_t from, std::size_t count) -> std::optional<int> {
        if (count == 0 || digits[from] == '0') {
            return std::nullopt;
        }
        int n = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            n = n * 10 + (digits[i] - '0');
        }
        return n;
    };
    std::vector<Date> dates;
    if (digits.size() > MostDateDigits ||
        std::any_of(digits.begin(), digits.end(), [](char c) { return c < '0' || c > '9'; })) {
        return dates;
    }
    for (std::size_t monthDigits = 1; monthDigits <= 2; ++monthDigits) {
        for (std::size_t dayDigits = 1; dayDigits <= 2; ++dayDigits) {
            if (monthDigits + dayDigits >= digits.size()) {
                continue;  // no digit left for the year
            }
            const std::size_t yearDigits = digits.size() - monthDigits - dayDigits;
            const auto month = number(0, monthDigits);
            const auto day = number(monthDigits, dayDigits);
            const auto year = number(monthDigits + dayDigits, yearDigits);
            if (month && day && year && yearDigits <= 4 && DateExists({*year, *month, *day})) {
                dates.push_back({*year, *month, *day});
            }
        }
    }
    return dates;
}

}  // namespace orvane
