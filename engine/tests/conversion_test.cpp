/*
 * Checks how text becomes a 32-bit integer and how a failure is worded. A parse gives either the
 * value or an error that keeps the rejected text, which the error's message then quotes.
 */
#include "orvane/conversion.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The whole text must be the number: spaces on either side, a sign without digits and values one
// past either 32-bit limit are all rejected.
TEST(ParseInteger, AcceptsDecimalIntegersOnly) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"+5", 5},
        {"-12", -12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"", std::nullopt},
        {" ", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"1a", std::nullopt},
        {"0x1F", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = ParseInteger(c.text);
        if (c.value) {
            // ASSERT leaves the test on failure, so value() is never read from a failed result.
            ASSERT_TRUE(result.ok()) << '\'' << c.text << '\'';
            EXPECT_EQ(result.value(), *c.value) << '\'' << c.text << '\'';
        } else {
            ASSERT_FALSE(result.ok()) << '\'' << c.text << '\'';
            EXPECT_EQ(result.error().text, c.text);
        }
    }
}

TEST(ConversionError, MessageQuotesTheText) {
    EXPECT_EQ(ConversionError{"a"}.Message(), "'a' is not a valid integer value");
    EXPECT_EQ(ConversionError{""}.Message(), "'' is not a valid integer value");
}

// Only the last byte decides: a code above 46 gains a full stop, while empty text stays empty.
TEST(WithFullStop, AppendsAfterCharactersAboveTheFullStop) {
    EXPECT_EQ(WithFullStop("'a' is not a valid integer value"),
              "'a' is not a valid integer value.");
    EXPECT_EQ(WithFullStop("I/O error 28"), "I/O error 28.");  // '8' is code 56
    EXPECT_EQ(WithFullStop("Done."), "Done.");                 // the full stop itself: 46
    EXPECT_EQ(WithFullStop("Really?"), "Really?.");            // '?' is 63
    EXPECT_EQ(WithFullStop("Wait-"), "Wait-");                 // '-' is 45
    // The last byte, 0xA9, is 169 unsigned but -87 as a signed char, which would compare below 46.
    EXPECT_EQ(WithFullStop("caf\xc3\xa9"), "caf\xc3\xa9.");    // bytes above 127 count too
    EXPECT_EQ(WithFullStop(""), "");
}

}  // namespace
}  // namespace orvane
