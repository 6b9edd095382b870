#include "orvane/birthdate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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

// The dates a string of birthdate digits can be read as, each part without leading zeros.
TEST(DatesOfDigits, ReadsMonthDayAndYear) {
    const struct {
        std::string digits;
        std::vector<Date> dates;  // {year, month, day}
    } cases[] = {
        {"12141984", {{1984, 12, 14}}},
        {"152025", {{2025, 1, 5}}},
        {"1121984", {{1984, 1, 12}, {1984, 11, 2}, {984, 11, 21}}},
        {"11110", {{110, 1, 1}, {10, 1, 11}, {10, 11, 1}}},
        {"1101984", {{1984, 1, 10}}},    // 1-1-01984 and 11-01-984 have leading zeros
        {"111", {{1, 1, 1}}},            // the first day of the calendar
        {"12319999", {{9999, 12, 31}}},  // and its last
        {"2292024", {{2024, 2, 29}}},
        {"2292000", {{2000, 2, 29}}},  // divisible by 400: a leap year
        {"2291900", {}},               // divisible by 100 only: none
        {"2292023", {}},
        {"4311984", {}},   // April has 30 days
        {"13131984", {}},  // no 13th month, and 1-31-31984 has a year of five digits
        {"", {}},
        {"1", {}},
        {"11", {}},  // no digit left for the year
        {"0121984", {}},
        {"12101984", {{1984, 12, 10}}},  // 1-21-01984 and 12-1-01984: leading zeros
        {"121019840", {}},               // nine digits are too many for any date
        {"12a41984", {}},
        {"12 141984", {}},
        {"1214198\xd9\xa4", {}},  // an Arabic-Indic digit is no digit here
        {"-1214198", {}},
        {std::string(1'300'000, '1'), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatesOfDigits(c.digits), c.dates) << c.digits.substr(0, 20);
    }
}

}  // namespace
}  // namespace orvane
