/*
 * Checks the texts calculated from a name and a letter table, and the digit reduction they rest
 * on. Each letter is looked up in the table and its value written out; at the end of a word the
 * total is reduced to two digits and to one, and the whole-name numbers are worked out again from
 * the single digits so far. An error therefore leaves the results of the words already ended,
 * which the failure tests compare too. The later tests rewrite cells after a system is applied,
 * since applying it would overwrite the values.
 */
#include "orvane/name_reduction.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace orvane {

// Stands outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup.
// The quotes make leading and trailing spaces visible, which many of the expected texts differ by.
void PrintTo(const NameResults& r, std::ostream* os) {
    *os << "{'" << r.oneToOne << "', '" << r.ddEachName << "', '" << r.sdEachName << "', '"
        << r.ddAll << "', '" << r.finalDigit << "'}";
}

namespace {

// Both steps are needed: without a system the value cells stay empty and the first letter of a
// name fails.
LetterTable TableFor(std::size_t system) {
    LetterTable table;
    table.FillLetters();
    table.Apply(system);
    return table;
}

struct NameCase {
    // Also used as the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    std::string name;
    std::size_t system;
    NameResults expected;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.label;
}

class NameResultsTable : public testing::TestWithParam<NameCase> {};

TEST_P(NameResultsTable, MatchesByteForByte) {
    const NameCase& c = GetParam();
    // Filled beforehand to show that a calculation replaces all five texts and does not append to
    // them.
    NameResults results{"stale", "stale", "stale", "stale", "stale"};
    const auto error = CalculateFirstLevelNumbersForName(c.name, TableFor(c.system), results);
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(results, c.expected);
}

constexpr auto C = Chaldean;
constexpr auto P = Pythagorean;

// Every word, even an empty one, adds a space: after its digits in the first text, before its
// number in the next two. JOHN SMITH gives 1+7+5+5 = 18 -> 9 and 3+4+1+4+5 = 17 -> 8, then 9 + 8 =
// 17 -> 8 for the whole name. A lone " 9" already fits two characters and keeps its space, while "
// 9" after a leading space is too long and becomes "9". Names without letters give spaces, not 0.
INSTANTIATE_TEST_SUITE_P(
    Names, NameResultsTable,
    testing::Values(
        NameCase{"JohnSmith_C", "JOHN SMITH", C, {"1755 34145 ", " 18 17", " 9 8", "17", "8"}},
        NameCase{"JohnSmith_P", "JOHN SMITH", P, {"1685 14928 ", " 20 24", " 2 6", "8", "8"}},
        NameCase{"OneWord", "JOHN", C, {"1755 ", " 18", " 9", " 9", "9"}},
        NameCase{"TwoSpaces", "JOHN  SMITH", C, {"1755  34145 ", " 18  17", " 9  8", "17", "8"}},
        NameCase{
            "TrailingSpace", "JOHN SMITH ", C, {"1755 34145  ", " 18 17 ", " 9 8 ", "17", "8"}},
        NameCase{"LeadingSpace", " JOHN", C, {" 1755 ", "  18", "  9", "9", "9"}},
        NameCase{"Placeholder_C",
                 "ENTER NAME HERE",
                 C,
                 {"55452 5145 5525 ", " 21 15 17", " 3 6 8", "17", "8"}},
        NameCase{"Placeholder_P",
                 "ENTER NAME HERE",
                 P,
                 {"55259 5145 8595 ", " 26 15 27", " 8 6 9", "23", "5"}},
        NameCase{"Apostrophe", "O'NEIL", C, {"75513 ", " 21", " 3", " 3", "3"}},
        NameCase{"Ai_P", "AI", P, {"19 ", " 10", " 1", " 1", "1"}},
        NameCase{"TwelveI_P",
                 std::string(12, 'I'),
                 P,
                 {std::string(12, '9') + " ", " 9", " 9", " 9", "9"}},
        NameCase{"Empty_C", "", C, {" ", " ", " ", " ", " "}},
        NameCase{"Empty_P", "", P, {" ", " ", " ", " ", " "}},
        NameCase{"TwoSpacesOnly", "  ", C, {"   ", "   ", "   ", "  ", " "}},
        NameCase{"ManySpacesOnly",
                 std::string(40, ' '),
                 P,
                 {std::string(41, ' '), std::string(41, ' '), std::string(41, ' '), "  ", " "}},
        NameCase{"DigitsOnly", "123", C, {" ", " ", " ", " ", " "}},
        NameCase{"LowerCaseIsNoLetter", "john", C, {" ", " ", " ", " ", " "}},
        NameCase{"BytesAbove127", "J\xc3\x89N", C, {"15 ", " 6", " 6", " 6", "6"}},
        NameCase{"EmptyWordsThenLetters", "  A", C, {"  1 ", "   1", "   1", "1", "1"}}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.label; });

// Digits are summed again while the text is longer than the width, so "99" goes to 18 and then 9,
// but "199" stops at "19" for width 2. Spaces count as 0 yet take up width. A width below 1 works
// as 1, and an empty text stays empty. Text that already fits is returned unread, which is why
// "ab" passes at width 2.
TEST(CollapseNumber, ReducesUntilTheWidthIsReached) {
    const struct {
        std::string value;
        int width;
        std::string expected;
    } cases[] = {
        {"18", 2, "18"},   {"18", 1, "9"},  {"108", 2, "9"}, {"199", 2, "19"},
        {" 9 8", 2, "17"}, {" 9", 2, " 9"}, {" 9", 1, "9"},  {"0", 1, "0"},
        {"99", 1, "9"},    {"  ", 1, "0"},  {"", 1, ""},     {"9999999999", 1, "9"},
        {"-5", 2, "-5"},   {"ab", 2, "ab"}, {"12", 0, "3"},  {"12", -7, "3"},
    };
    for (const auto& c : cases) {
        const auto result = CollapseNumber(c.value, c.width);
        ASSERT_TRUE(result.ok()) << '\'' << c.value << "', " << c.width;
        EXPECT_EQ(result.value(), c.expected) << '\'' << c.value << "', " << c.width;
    }
}

// These texts are all longer than their width, so their characters are read. A space is accepted,
// so "12 x" fails at the x, but a tab is not. The error holds just the one offending byte.
TEST(CollapseNumber, NamesTheFirstCharacterThatIsNoDigit) {
    const struct {
        std::string value;
        int width;
        std::string named;
    } cases[] = {
        {"-5", 1, "-"}, {"1a2b", 2, "a"}, {"12 x", 1, "x"}, {"\t1", 1, "\t"}, {"1\xe9", 1, "\xe9"},
    };
    for (const auto& c : cases) {
        const auto result = CollapseNumber(c.value, c.width);
        ASSERT_FALSE(result.ok()) << '\'' << c.value << '\'';
        EXPECT_EQ(result.error().text, c.named);
    }
}

// The value cells are empty, and an empty text is no integer, so the lookup of J is what fails.
TEST(NameCalculation, BeforeAnySystemTheFirstLetterFailsAndKeepsWhatWasWritten) {
    LetterTable table;
    table.FillLetters();
    NameResults results;
    const auto error = CalculateFirstLevelNumbersForName("  JOHN", table, results);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Message(), "'' is not a valid integer value");
    // Two empty words ended before the J was looked up.
    EXPECT_EQ(results, (NameResults{"  ", "  ", "  ", "  ", " "}));
}

TEST(NameCalculation, ABadValueCellStopsAtTheLetterThatUsesIt) {
    LetterTable table = TableFor(Chaldean);
    // The word JOHN had ended at the space, so its results stay complete; S is the first letter of
    // the next word and nothing of that word is written.
    table.SetCell(1, 19, "x3");  // S
    NameResults results;
    const auto error = CalculateFirstLevelNumbersForName("JOHN SMITH", table, results);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "x3");
    EXPECT_EQ(results, (NameResults{"1755 ", " 18", " 9", " 9", "9"}));

    // A letter that the name does not use may hold anything.
    results = {};
    EXPECT_FALSE(CalculateFirstLevelNumbersForName("JOHN", table, results).has_value());
}

TEST(NameCalculation, ValuesOfSeveralDigitsAreWrittenAsTheirDecimalText) {
    LetterTable table = TableFor(Chaldean);
    // The number is written, not the cell's text: AA gives "1212" and totals 24 -> 6, and with B's
    // 2 the whole name is 8.
    table.SetCell(1, 1, "+012");  // A converts to 12
    NameResults results;
    ASSERT_FALSE(CalculateFirstLevelNumbersForName("AA B", table, results).has_value());
    EXPECT_EQ(results, (NameResults{"1212 2 ", " 24 2", " 6 2", "8", "8"}));
}

// B is complete before A fails. For A the digits, the two-digit total and the space before the
// single digit are already written when the reduction to one digit meets the sign, so the
// whole-name texts still hold B's 2.
TEST(NameCalculation, ANegativeWordTotalFailsAtItsSign) {
    LetterTable table = TableFor(Chaldean);
    table.SetCell(1, 1, "-3");
    NameResults results;
    const auto error = CalculateFirstLevelNumbersForName("B A", table, results);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "-");
    // "-3" is short enough to stand for two digits; the single digit is where it fails.
    EXPECT_EQ(results, (NameResults{"2 -3 ", " 2 -3", " 2 ", " 2", "2"}));
}

// A change to the table between two calculations counts in the second: "JOHN" under the
// Chaldean values (J 1, O 7, H 5, N 5) first, then again after the change.
TEST(NameCalculation, ACellChangedAfterACalculationCountsInTheNext) {
    const struct {
        const char* label;
        // Runs on a table that already has Chaldean applied; null when the case needs no
        // preparation.
        void (*before)(LetterTable&);  // before the first calculation, if any
        void (*change)(LetterTable&);
        NameResults expected;
        // The text the error must hold, or nullopt when the second calculation must succeed.
        std::optional<std::string> error;
    } cases[] = {
        {"value cell",
         nullptr,
         [](LetterTable& t) { t.SetCell(1, 15, "2"); },
         {"1255 ", " 13", " 4", " 4", "4"},
         std::nullopt},
        {"value cell of several digits",
         nullptr,
         [](LetterTable& t) { t.SetCell(1, 15, "12"); },
         {"11255 ", " 23", " 5", " 5", "5"},
         std::nullopt},
        {"value cell that is no integer",
         nullptr,
         [](LetterTable& t) { t.SetCell(1, 15, "x"); },
         {"1", "", "", "", ""},
         "x"},
        {"letter cell that no longer names O",
         nullptr,
         [](LetterTable& t) { t.SetCell(0, 15, "o"); },
         {"155 ", " 11", " 2", " 2", "2"},
         std::nullopt},
        {"letter cell of an earlier row that now names O",
         nullptr,
         [](LetterTable& t) { t.SetCell(0, 1, "O"); },
         {"1155 ", " 12", " 3", " 3", "3"},
         std::nullopt},
        {"the other system",
         nullptr,
         [](LetterTable& t) { t.UsePythagorean(); },
         {"1685 ", " 20", " 2", " 2", "2"},
         std::nullopt},
        {"letters filled in again",
         [](LetterTable& t) { t.SetCell(0, 15, "o"); },
         [](LetterTable& t) { t.FillLetters(); },
         {"1755 ", " 18", " 9", " 9", "9"},
         std::nullopt},
        {"a system applied again",
         [](LetterTable& t) { t.SetCell(1, 15, "x"); },
         [](LetterTable& t) { t.UseChaldean(); },
         {"1755 ", " 18", " 9", " 9", "9"},
         std::nullopt},
    };
    // Row 15 is O, the second letter of JOHN, so most cases rewrite that row. With "12" there the
    // total is 1+12+5+5 = 23 -> 5. If two rows name O the earlier one counts: row 1 is worth 1,
    // giving 1+1+5+5 = 12 -> 3. A letter that no row names is skipped: 1+5+5 = 11 -> 2.
    for (const auto& c : cases) {
        // A new table for each case, so that no change carries over into the next.
        LetterTable table = TableFor(Chaldean);
        if (c.before) {
            c.before(table);
        }
        NameResults first;
        // Reads the table before the change, so that anything kept from this calculation would be
        // out of date in the second.
        const auto firstError = CalculateFirstLevelNumbersForName("JOHN", table, first);
        // Each change must make a difference, or the case would show nothing.
        ASSERT_TRUE(first != c.expected || firstError.has_value() != c.error.has_value())
            << c.label;

        c.change(table);
        // Starts from the first texts, so leftovers would show: when O's value is no integer, only
        // J's "1" may remain and the other four texts must be empty.
        NameResults results = first;
        const auto error = CalculateFirstLevelNumbersForName("JOHN", table, results);
        EXPECT_EQ(results, c.expected) << c.label;
        EXPECT_EQ(error.has_value(), c.error.has_value()) << c.label;
        // The check above does not stop the test, so both are tested before either is
        // dereferenced.
        if (error && c.error) {
            EXPECT_EQ(error->text, *c.error) << c.label;
        }
    }
}

// The copy is changed before either table is used, and the original is calculated first: cells
// shared between the two would give O the value 2 there as well.
TEST(NameCalculation, ACopyOfATableKeepsItsOwnCells) {
    const LetterTable table = TableFor(Chaldean);
    LetterTable copy = table;
    copy.SetCell(1, 15, "2");
    NameResults results;
    ASSERT_FALSE(CalculateFirstLevelNumbersForName("JOHN", table, results));
    EXPECT_EQ(results, (NameResults{"1755 ", " 18", " 9", " 9", "9"}));
    ASSERT_FALSE(CalculateFirstLevelNumbersForName("JOHN", copy, results));
    EXPECT_EQ(results, (NameResults{"1255 ", " 13", " 4", " 4", "4"}));
}

TEST(NameCalculation, ManyWordsKeepTheWholeNameResultsOfTheLastEnd) {
    // 1,000 words "A": the digits of the single-digit text add up to 1000, so the whole name
    // reduces to "1" (1000 -> 1) for both widths.
    std::string name;
    for (int i = 0; i < 1000; ++i) {
        name += i ? " A" : "A";
    }
    NameResults results;
    ASSERT_FALSE(CalculateFirstLevelNumbersForName(name, TableFor(Chaldean), results));
    EXPECT_EQ(results.ddAll, "1");
    EXPECT_EQ(results.finalDigit, "1");
    // Each of the 1,000 words adds a space and one digit, " 1", so none was dropped on the way.
    EXPECT_EQ(results.sdEachName.size(), 2000u);
}

}  // namespace
}  // namespace orvane
