// The birthdate reduction on any bytes, against the rule worked out plainly: the digits add up,
// the first other byte is the error's position, and the character that starts there its text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "orvane/birthdate.h"
#include "orvane/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = orvane::ReduceBirthdate(text);

    std::int64_t primary = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            if (result.ok() || result.error().position != i ||
                result.error().error.text != orvane::CharacterAt(text, i)) {
                std::fprintf(stderr, "wrong error for a non-digit at %zu\n", i);
                std::abort();
            }
            return 0;
        }
        primary += text[i] - '0';
    }
    const auto digitSum = [](std::int64_t n) {
        std::int64_t sum = 0;
        for (; n > 0; n /= 10) {
            sum += n % 10;
        }
        return sum;
    };
    const std::int64_t secondary = digitSum(primary);
    const std::int64_t final = secondary >= 10 ? digitSum(secondary) : 0;
    if (!result.ok() || result.value().primary != primary ||
        result.value().secondary != secondary || result.value().final != final ||
        result.value().finalShown != (final > 0)) {
        std::fprintf(stderr, "wrong results for %zu digits\n", text.size());
        std::abort();
    }
    return 0;
}
