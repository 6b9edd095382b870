#include "orvane/birthdate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace orvane {
namespace {

TEST(ReduceBirthdate, ReducesDigitStrings) {
    const struct {
        std::string text;
        BirthdateResults expected;
    } cases[] = {
        {"", {0, 0, 0, false}},
        {"7", {7, 7, 0, false}},
        {"00000000", {0, 0, 0, false}},
        {"12141984", {30, 3, 0, false}},
        {"19841214", {30, 3, 0, false}},  // the order of the digits does not matter
        {"99999999", {72, 9, 0, false}},
        {"919", {19, 10, 1, true}},
        {"09291989", {47, 11, 2, true}},
        {"99999996", {69, 15, 6, true}},
        {"9911", {20, 2, 0, false}},
        {"01081950", {24, 6, 0, false}},
        {"152025", {15, 6, 0, false}},
        {"123456789", {45, 9, 0, false}},
        {"1" + std::string(22, '9'), {199, 19, 10, true}},
    };
    for (const auto& c : cases) {
        const auto result = ReduceBirthdate(c.text);
        ASSERT_TRUE(result.ok()) << c.text.substr(0, 40);
        EXPECT_EQ(result.value(), c.expected) << c.text.substr(0, 40);
    }
}

// More digits than a 32-bit sum could hold are still added up exactly.
TEST(ReduceBirthdateStress, ThreeHundredMillionDigits) {
    const auto result = ReduceBirthdate(std::string(300'000'000, '9'));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), (BirthdateResults{2'700'000'000, 9, 0, false}));
}

TEST(ReduceBirthdate, TheFinalStageShowsForExactlyTheseEightDigitPrimaries) {
    const std::set<int> shown = {19, 28, 29, 37, 38, 39, 46, 47, 48, 49, 55,
                                 56, 57, 58, 59, 64, 65, 66, 67, 68, 69};
    for (int primary = 0; primary <= 72; ++primary) {
        std::string text;
        for (int rest = primary; rest > 0; rest -= std::min(rest, 9)) {
            text += static_cast<char>('0' + std::min(rest, 9));
        }
        const auto result = ReduceBirthdate(text);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value().primary, primary);
        EXPECT_EQ(result.value().finalShown, shown.count(primary) == 1) << primary;
    }
}

TEST(ReduceBirthdate, NamesTheFirstNonDigitAndWhereItIs) {
    const struct {
        std::string text;
        std::string named;
        std::size_t position;
    } cases[] = {
        {"12a4", "a", 2},
        {"1a2b", "a", 1},
        {" 1214", " ", 0},
        {"1214 ", " ", 4},
        {"-5", "-", 0},
        {"+5", "+", 0},
        {"12\xc3\xa9", "\xc3\xa9", 2},  // a character outside ASCII, named whole
        {"12\xc3"
         "9",
         "\xc3", 2},  // a byte that starts no character: itself
        {"1\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", 1},
        {std::string("1\0", 2), std::string(1, '\0'), 1},
        {std::string(10000, '1') + "x", "x", 10000},  // beyond the first block
    };
    for (const auto& c : cases) {
        const auto result = ReduceBirthdate(c.text);
        ASSERT_FALSE(result.ok()) << c.text.substr(0, 20);
        EXPECT_EQ(result.error().error.text, c.named);
        EXPECT_EQ(result.error().position, c.position);
    }
    EXPECT_EQ(ReduceBirthdate("12a4").error().error.Message(), "'a' is not a valid integer value");
}

}  // namespace
}  // namespace orvane
