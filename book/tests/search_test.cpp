/*
 * Checks which people a typed text finds. KeysOf turns a person into texts for comparison, in
 * capitals and in plain Latin spelling, Search prepares the typed text, and Finds compares the
 * two. Both steps get the same Transliterator, as spellings only meet when they are made alike. A
 * year or a real date is held against the birth date, other text against the names.
 */
#include "orvane/book/search.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace orvane::book {
namespace {

// Makes one Transliterator at the first call and returns that same one from then on. The check in
// the lambda is an EXPECT because a failing ASSERT returns without a value, which does not compile
// where a value must be returned.
Transliterator& Shared() {
    static Transliterator transliterator = [] {
        auto made = Transliterator::Make();
        EXPECT_TRUE(made) << made.error();
        return std::move(made).value();
    }();
    return transliterator;
}

const Entry Zoe{"Zoë Dvořák", "", Date{1990, 3, 1}, ""};
const Entry Yuliya{"Юлия Щукина", "", Date{1984, 12, 14}, ""};
// The name has two spaces; a search with three still finds it, as runs become one space on both
// sides.
const Entry JohnathanSmith{"Johnathan  Smith", "John", std::nullopt, ""};
// Born in 1970 with 1984 in the name, so a search for 1984 shows which of the two is used.
const Entry Agent{"Agent 1984", "", Date{1970, 1, 1}, ""};

struct SearchCase {
    const char* label;
    std::string text;
    Entry person;
    bool finds;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.label;
}

class Finds : public testing::TestWithParam<SearchCase> {};

TEST_P(Finds, ByTheRule) {
    const Search search(GetParam().text, Shared());
    EXPECT_EQ(search.Finds(KeysOf(GetParam().person, Shared())), GetParam().finds);
}

// A match may begin inside a word: "t 19" is found in Agent 1984 across the space, while 19841 is
// one digit too long.
INSTANTIATE_TEST_SUITE_P(
    Book, Finds,
    testing::Values(SearchCase{"EmptyFindsEveryone", "", Zoe, true},
                    SearchCase{"OnlySpacesFindEveryone", " \t ", Yuliya, true},
                    SearchCase{"SpellingWithoutAccents", "zoe", Zoe, true},
                    SearchCase{"SpellingInCapitals", "DVORAK", Zoe, true},
                    SearchCase{"CapitalsWithAccents", "dvoř", Zoe, true},
                    SearchCase{"EndsDropped", "  zoë d ", Zoe, true},
                    SearchCase{"NotTheWholeName", "zoe x", Zoe, false},
                    SearchCase{"SpellingOfCyrillic", "shchuk", Yuliya, true},
                    SearchCase{"CapitalsOfCyrillic", "Щук", Yuliya, true},
                    SearchCase{"CyrillicLowerCase", "юлия щ", Yuliya, true},
                    SearchCase{"CyrillicSpeltAsTyped", "Щукина", Zoe, false},
                    SearchCase{"Year", "1984", Yuliya, true},
                    SearchCase{"OtherYear", "1985", Yuliya, false},
                    SearchCase{"Date", "1984-12-14", Yuliya, true},
                    SearchCase{"DateWithSpaces", " 1984-12-14 ", Yuliya, true},
                    SearchCase{"OtherDay", "1984-12-15", Yuliya, false},
                    SearchCase{"PartOfADateIsNoYear", "1984-12", Yuliya, false},
                    SearchCase{"YearWithoutABirthDate", "1984", JohnathanSmith, false},
                    // Four digits are a year: they are not looked for in the names.
                    SearchCase{"FourDigitsAreAYearOnly", "1984", Agent, false},
                    SearchCase{"FiveDigitsAreText", "19841", Agent, false},
                    SearchCase{"DigitsInAName", "t 19", Agent, true},
                    // Not a day of the calendar, so a text like any other.
                    SearchCase{"NoRealDayIsText", "1984-13-01", Yuliya, false},
                    SearchCase{"NameInUse", "john", JohnathanSmith, true},
                    SearchCase{"NameInUseOnly", "john", Entry{"Smith", "John", std::nullopt, ""},
                               true},
                    SearchCase{"RunsOfSpacesAreOne", "johnathan   smith", JohnathanSmith, true},
                    SearchCase{"Nobody", "xyz", Zoe, false},
                    SearchCase{"NobodyInEmptyNameInUse", "xyz", JohnathanSmith, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(KeysOf, AreTheCapitalsTheSpellingAndTheDate) {
    // The spaces at the ends and the doubled one in the middle must be gone from both the capitals
    // and the spelling.
    const SearchKeys yuliya =
        KeysOf(Entry{" Юлия  Щукина ", "Zoë", Date{1984, 12, 14}, "note"}, Shared());
    EXPECT_EQ(yuliya.nameCapitals, "ЮЛИЯ ЩУКИНА");
    EXPECT_EQ(yuliya.inUseCapitals, "ZOË");
    EXPECT_EQ(yuliya.nameSpelling, "YULIYA SHCHUKINA");
    EXPECT_EQ(yuliya.inUseSpelling, "ZOE");
    EXPECT_EQ(yuliya.born, "1984-12-14");

    const SearchKeys plain = KeysOf(Entry{"ann\tlee", "", std::nullopt, ""}, Shared());
    EXPECT_EQ(plain.nameCapitals, "ANN LEE");
    EXPECT_EQ(plain.nameSpelling, "ANN LEE");
    EXPECT_EQ(plain.inUseCapitals, "");
    EXPECT_EQ(plain.inUseSpelling, "");
    EXPECT_EQ(plain.born, "");
}

TEST(Search, IsEmptyOnlyForATextOfSpaces) {
    EXPECT_TRUE(Search("", Shared()).Empty());
    EXPECT_TRUE(Search(" \t\r\n", Shared()).Empty());
    EXPECT_FALSE(Search("a", Shared()).Empty());
    // A year is not looked for in the names, yet it is still something to search for, and so is a
    // date.
    EXPECT_FALSE(Search("1984", Shared()).Empty());
    EXPECT_FALSE(Search("1984-12-14", Shared()).Empty());
}

}  // namespace
}  // namespace orvane::book
