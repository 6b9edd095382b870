/*
 * Checks the text helpers for a person's data: the tidied name, the key that tells people apart,
 * and the texts for times and dates. The key is built from the tidied name, so a change to the
 * whitespace rule also changes who counts as the same person.
 */
#include "orvane/book/person.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orvane::book {
namespace {

struct TidyCase {
    const char* label;
    std::string given, kept;
};

class TidyName : public testing::TestWithParam<TidyCase> {};

TEST_P(TidyName, DropsTheEndsAndMakesEachRunOneSpace) {
    // Qualified, because in here a bare TidyName means the test class.
    EXPECT_EQ(book::TidyName(GetParam().given), GetParam().kept);
}

// In the Runs case five whitespace characters of four kinds shrink to one space.
INSTANTIATE_TEST_SUITE_P(
    Book, TidyName,
    testing::Values(TidyCase{"AsGiven", "John Smith", "John Smith"},
                    TidyCase{"Ends", "  John Smith \t", "John Smith"},
                    TidyCase{"Runs", "John \t\r\n Smith", "John Smith"},
                    TidyCase{"OnlySpaces", " \t\n ", ""}, TidyCase{"Empty", "", ""},
                    // Only ASCII whitespace: a no-break space is part of the name.
                    TidyCase{"OtherScriptsKept", " Zoë\xC2\xA0 Dvořák ", "Zoë\xC2\xA0 Dvořák"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PersonKey, IsTheCapitalsOfTheTidiedNameAndTheDate) {
    const Entry zoe{"  zoë   dvořák ", "Zoe", Date{2000, 7, 7}, "note"};
    EXPECT_EQ(KeyOf(zoe), (PersonKey{"ZOË DVOŘÁK", Date{2000, 7, 7}}));
    // The name in use and the note are not part of who a person is.
    EXPECT_EQ(KeyOf(zoe), KeyOf(Entry{"ZOË DVOŘÁK", "", Date{2000, 7, 7}, ""}));
    // A missing date counts as a difference, so the same name without one is another key.
    EXPECT_NE(KeyOf(zoe), KeyOf(Entry{"ZOË DVOŘÁK", "", std::nullopt, ""}));
}

struct TimestampCase {
    // Signed and 64 bits wide: -1 is the second before 1970, and 4102444799 is past the signed
    // 32-bit limit of 2147483647.
    std::int64_t seconds;
    const char* text;
};

class Timestamp : public testing::TestWithParam<TimestampCase> {};

TEST_P(Timestamp, IsUtcInTheBooksForm) {
    EXPECT_EQ(TimestampText(GetParam().seconds), GetParam().text);
}

// Values from `date -u -d @SECONDS +%FT%TZ`.
INSTANTIATE_TEST_SUITE_P(Book, Timestamp,
                         testing::Values(TimestampCase{0, "1970-01-01T00:00:00Z"},
                                         TimestampCase{951782400, "2000-02-29T00:00:00Z"},
                                         TimestampCase{1797568496, "2026-12-18T04:34:56Z"},
                                         TimestampCase{-1, "1969-12-31T23:59:59Z"},
                                         TimestampCase{4102444799, "2099-12-31T23:59:59Z"}));

TEST(DateText, IsEmptyWithoutADate) {
    EXPECT_EQ(DateText(std::nullopt), "");
    EXPECT_EQ(DateText(Date{984, 2, 9}), "0984-02-09");
}

}  // namespace
}  // namespace orvane::book
