// Dates as the profile reads them: written YYYY-MM-DD, and in the calendar.
#include "orvane/date.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace orvane {
namespace {

// Each refused row breaks one rule of the form or the calendar: a day or month out of range, year
// 0, a missing zero, another separator, a space at either end, a sign in place of a digit.
TEST(ParseDate, TakesRealCalendarDatesWrittenYyyyMmDd) {
    const struct {
        std::string text;
        std::optional<std::array<int, 3>> date;
    } cases[] = {
        {"1984-12-14", std::array{1984, 12, 14}},
        {"2000-02-29", std::array{2000, 2, 29}},  // divisible by 400: a leap year
        {"2024-02-29", std::array{2024, 2, 29}},
        {"0001-01-01", std::array{1, 1, 1}},
        {"9999-12-31", std::array{9999, 12, 31}},
        {"1900-02-29", std::nullopt},  // divisible by 100 and not by 400
        {"2023-02-29", std::nullopt},
        {"1984-04-31", std::nullopt},
        {"1984-13-01", std::nullopt},
        {"1984-00-10", std::nullopt},
        {"1984-12-00", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"1984-1-14", std::nullopt},
        {"1984/12/14", std::nullopt},
        {"19841214", std::nullopt},
        {" 1984-12-14", std::nullopt},
        {"1984-12-14 ", std::nullopt},
        {"+984-12-14", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto date = ParseDate(c.text);
        // Stops the test on a mismatch, so below this line both optionals are set or both are
        // empty, and the check of date also covers the dereference of c.date.
        ASSERT_EQ(date.has_value(), c.date.has_value()) << '\'' << c.text << '\'';
        if (date) {
            // The extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ((std::array{date->year, date->month, date->day}), *c.date) << c.text;
        }
    }
}

}  // namespace
}  // namespace orvane
