// Reductions worked out by hand: each sum of digits, and where the master numbers stop them.
#include "orvane/chain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace orvane {
namespace {

// A chain holds the starting number and then each digit sum, so 0 to 9 are chains of one. Keeping
// masters stops the reduction at 11, 22 or 33, even when that is the starting number: 29 ends at
// 11 with masters and goes on to 2 without. 44 is not a master, so it reduces to 8 either way.
TEST(Reduce, KeepsTheWorkingAndTheMasterNumbers) {
    const struct {
        std::int64_t n;
        Chain withMasters;
        Chain withoutMasters;
    } cases[] = {
        {0, {0}, {0}},
        {7, {7}, {7}},
        {9, {9}, {9}},
        {10, {10, 1}, {10, 1}},
        {11, {11}, {11, 2}},
        {22, {22}, {22, 4}},
        {33, {33}, {33, 6}},
        {44, {44, 8}, {44, 8}},
        {29, {29, 11}, {29, 11, 2}},
        {58, {58, 13, 4}, {58, 13, 4}},
        {199, {199, 19, 10, 1}, {199, 19, 10, 1}},
        {1984, {1984, 22}, {1984, 22, 4}},
        {9999, {9999, 36, 9}, {9999, 36, 9}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reduce(c.n, true), c.withMasters) << c.n;
        EXPECT_EQ(Reduce(c.n, false), c.withoutMasters) << c.n;
    }
}

// The debt number may stand anywhere in the chain, as 13 does midway through 58, 13, 4.
TEST(KarmicDebtIn, FindsThirteenFourteenSixteenAndNineteen) {
    EXPECT_EQ(KarmicDebtIn({58, 13, 4}), 13);
    EXPECT_EQ(KarmicDebtIn({199, 19, 10, 1}), 19);
    EXPECT_EQ(KarmicDebtIn({14, 5}), 14);
    EXPECT_EQ(KarmicDebtIn({16, 7}), 16);
    EXPECT_EQ(KarmicDebtIn({17, 8}), std::nullopt);
    EXPECT_EQ(KarmicDebtIn({1984, 22}), std::nullopt);
}

// Eight and eighteen nines add up to 170, the greatest digit sum a 64-bit signed integer can have.
TEST(Reduce, TheLargestTotalsFitInFourNumbers) {
    EXPECT_EQ(Reduce(8'999'999'999'999'999'999, false), (Chain{8'999'999'999'999'999'999, 170, 8}));
    EXPECT_EQ(Reduce(6'999'999'999'999'999'999, false),
              (Chain{6'999'999'999'999'999'999, 168, 15, 6}));
}

}  // namespace
}  // namespace orvane
