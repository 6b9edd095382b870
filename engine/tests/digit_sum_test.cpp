#include "orvane/digit_sum.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DigitSum, AddsTheDigitsOnce) {
    const struct {
        std::int64_t n;
        std::int64_t sum;
    } cases[] = {
        {0, 0},
        {7, 7},
        {10, 1},
        {47, 11},
        {199, 19},  // once: not reduced further to 10 or 1
        {2147483647, 46},
        {2700000000, 9},  // beyond 32 bits
        {9223372036854775807, 88},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DigitSum(c.n), c.sum) << c.n;
    }
}

}  // namespace
}  // namespace orvane
