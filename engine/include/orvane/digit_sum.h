// Orvane: the sum of the decimal digits of a number, the step that every reduction repeats.
#pragma once

#include <cstdint>

namespace orvane {

// Sum of the decimal digits of n (n >= 0), taken once: 47 gives 11, 199 gives 19.
constexpr std::int64_t DigitSum(std::int64_t n) {
    std::int64_t sum = 0;
    for (; n > 0; n /= 10) {
        sum += n % 10;
    }
    return sum;
}

}  // namespace orvane
