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

// n (n >= 0) reduced to one digit, master numbers too (11 gives 2, 22 gives 4), without the
// chain of the way there; 0 stays 0.
constexpr std::int64_t Root(std::int64_t n) {
    while (n > 9) {
        n = DigitSum(n);
    }
    return n;
}

}  // namespace orvane
