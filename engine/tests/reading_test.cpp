// The reading as a person reads it, each value added up by hand from the letter values
// (Chaldean A1 B2 C3 D4 E5 F8 G3 H5 I1 J1 K2 L3 M4 N5 O7 P8 Q1 R2 S3 T4 U6 V6 W6 X5 Y1 Z7) and
// the rules of the years ahead in the README; the reading worked out again into the same value;
// the limits a window sets; and the small texts the front ends share.
#include "orvane/reading.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "orvane/meanings.h"

namespace orvane {

void PrintTo(const ReadingLine& line, std::ostream* os) {
    *os << (line.given ? "given " : "not given ") << line.value << " "
        << testing::PrintToString(line.chain) << " working '" << line.working << "' marks '"
        << line.marks << "' note '" << line.note << "' values "
        << testing::PrintToString(line.values) << " span '" << line.span << "'"
        << (line.current ? " current" : "");
}

namespace {

// John Smith, born 1984-12-14: JOHN J1 O7 H5 N5 = 18, SMITH S3 M4 I1 T4 H5 = 17.
constexpr std::string_view JohnSmith = "John Smith";
constexpr Date Born{1984, 12, 14};
constexpr Date On{2026, 12, 17};
constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

ReadingRequest JohnSmithRequest() {
    ReadingRequest request{JohnSmith, JohnSmith, Born, {}};
    request.on = On;
    return request;
}

// A meaning as the reading writes it under its number. The texts are the tables'; which
// value's text stands under which line is what the literal checks.
std::string Under(const NumberMeaning* meaning) {
    return "  " + std::string(meaning->title) + ". " + std::string(meaning->text) + "\n";
}

TEST(ReadingText, AWholeReadingWithTheChartAndTheYearsAhead) {
    Reading reading;
    MakeReading(JohnSmithRequest(), reading);
    // Expression 35 -> 8; soul urge O7 I1 = 8; personality 27 -> 9. Life path 12 -> 3,
    // 14 -> 5, 1984 -> 22 (a master, kept), 3 + 5 + 22 = 30 -> 3; birthday 14 -> 5, a karmic
    // debt; maturity 8 + 3 = 11. Values 1: J I, 3: S, 4: M T, 5: H N H, 7: O.
    // The years ahead: m 3, d 5, y 1984 -> 22 -> 4, L 3, so the first stages end at 33. Personal
    // year 3 + 5 + (2026 -> 1) = 9, month 9 + 12 = 21 -> 3, day 3 + 17 = 20 -> 2; universal
    // 2026 -> 10 -> 1, 1 + 12 = 13 -> 4, 4 + 17 = 21 -> 3. The 42nd birthday passed on
    // 2026-12-14. Pinnacles 3 + 5, 5 + 4, 8 + 9 = 17 -> 8, 3 + 4; challenges |3 - 5|, |5 - 4|,
    // |2 - 1|, |3 - 4|; period cycles 12 -> 3, 14 -> 5, 1984 -> 22, the middle one 27 years.
    // Years are 1984 plus the ages.
    EXPECT_EQ(
        ReadingText(reading),
        "Name: John Smith\n"
        "Born: 1984-12-14\n"
        "Rules: Chaldean, Y by its neighbours, master numbers kept, words added whole\n"
        "\n"
        "Expression: 8\n"
        "  35 \u2192 8\n" +
            Under(ValueMeaning(8)) +
            "\n"
            "Soul urge: 8\n"
            "  8\n" +
            Under(ValueMeaning(8)) +
            "\n"
            "Personality: 9\n"
            "  27 \u2192 9\n" +
            Under(ValueMeaning(9)) +
            "\n"
            "Life path: 3\n"
            "  12 \u2192 3, 14 \u2192 5, 1984 \u2192 22; 3 + 5 + 22 = 30 \u2192 3\n" +
            Under(ValueMeaning(3)) +
            "\n"
            "Birthday: 5 (karmic debt 14)\n"
            "  14 \u2192 5\n" +
            Under(ValueMeaning(5)) +
            "  Karmic debt 14: " + std::string(KarmicDebtMeaning(14)->text) +
            "\n"
            "\n"
            "Maturity: 11 (master)\n"
            "  8 + 3 = 11\n" +
            Under(ValueMeaning(11)) +
            "\n"
            "Inclusion chart:\n"
            "  1:   2 2:   0 3:   1\n"
            "  4:   2 5:   3 6:   0\n"
            "  7:   1 8:   0 9:   0\n"
            "Karmic lessons: 2, 6, 8 and 9\n"
            "Hidden passion: 5\n"
            "\n"
            "Years ahead on 2026-12-17, age 42:\n"
            "Personal year: 9\n" +
            Under(PeriodMeaning(9)) + "Personal month: 3  (21 \u2192 3)\n" +
            Under(PeriodMeaning(3)) + "Personal day: 2  (20 \u2192 2)\n" + Under(PeriodMeaning(2)) +
            "Universal year: 1  (2026 \u2192 10 \u2192 1)\n" + Under(PeriodMeaning(1)) +
            "Universal month: 4  (13 \u2192 4)\n" + Under(PeriodMeaning(4)) +
            "Universal day: 3  (21 \u2192 3)\n" + Under(PeriodMeaning(3)) +
            "First pinnacle: 8, ages 0\u201333, 1984\u20132017\n" + Under(ValueMeaning(8)) +
            "Second pinnacle: 9, ages 34\u201342, 2018\u20132026 (now)\n" + Under(ValueMeaning(9)) +
            "Third pinnacle: 8, ages 43\u201351, 2027\u20132035  (17 \u2192 8)\n" +
            Under(ValueMeaning(8)) + "Fourth pinnacle: 7, ages 52 on, 2036 on\n" +
            Under(ValueMeaning(7)) + "First challenge: 2, ages 0\u201333, 1984\u20132017\n" +
            Under(ChallengeMeaning(2)) +
            "Second challenge: 1, ages 34\u201342, 2018\u20132026 (now)\n" +
            Under(ChallengeMeaning(1)) + "Main challenge: 1, ages 43\u201351, 2027\u20132035\n" +
            Under(ChallengeMeaning(1)) + "Fourth challenge: 1, ages 52 on, 2036 on\n" +
            Under(ChallengeMeaning(1)) +
            "First period cycle: 3, ages 0\u201333, 1984\u20132017  (12 \u2192 3)\n" +
            Under(ValueMeaning(3)) +
            "Second period cycle: 5, ages 34\u201360, 2018\u20132044 (now)  (14 \u2192 5)\n" +
            Under(ValueMeaning(5)) +
            "Third period cycle: 22, ages 61 on, 2045 on  (1984 \u2192 22)\n" +
            Under(ValueMeaning(22)));
}

// A reading worked out into a Reading that held another must be the reading worked out afresh:
// nothing of the one before may stay, least of all the sections the new one leaves out.
TEST(MakeReading, AReadingUsedAgainKeepsNothingOfTheOneBefore) {
    const auto dated = [] {
        ReadingRequest request = JohnSmithRequest();
        request.bornError = "not used";
        return request;
    }();
    const auto withoutDate = [] {
        ReadingRequest request = JohnSmithRequest();
        request.born.reset();  // `on` stays: the years ahead need both
        request.bornError = "'1984-02-30' is not a date of the form YYYY-MM-DD.";
        return request;
    }();
    const auto withoutDay = [] {
        ReadingRequest request = JohnSmithRequest();
        request.on.reset();
        return request;
    }();
    const auto withoutChart = [] {
        ReadingRequest request = JohnSmithRequest();
        request.chart = false;
        return request;
    }();
    const auto withoutTexts = [] {
        ReadingRequest request = JohnSmithRequest();
        request.texts = false;
        return request;
    }();
    const auto otherName = [] {
        ReadingRequest request{"Al", "Al", std::nullopt, {}};  // A1 L3: 4, no debt, no master
        request.on = On;
        return request;
    }();
    const struct {
        const char* label;
        ReadingRequest request;
        std::vector<ReadingSection> leftOut;
    } cases[] = {
        {"without a date", withoutDate, {ReadingSection::Cycles}},
        {"without the day", withoutDay, {ReadingSection::Cycles}},
        {"without the chart", withoutChart, {ReadingSection::Chart}},
        {"without the texts", withoutTexts, {}},
        {"another name without a date", otherName, {ReadingSection::Cycles}},
    };
    Reading reused;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MakeReading(dated, reused);
        ASSERT_TRUE(reused.on);
        MakeReading(c.request, reused);
        Reading fresh;
        MakeReading(c.request, fresh);

        EXPECT_EQ(reused.name, fresh.name);
        EXPECT_EQ(reused.ignored, fresh.ignored);
        EXPECT_EQ(reused.born, fresh.born);
        EXPECT_EQ(reused.on, fresh.on);
        EXPECT_EQ(reused.chart.counts, fresh.chart.counts);
        for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
            SCOPED_TRACE(ReadingLines[i].caption);
            EXPECT_EQ(reused.lines[i], fresh.lines[i]);
            bool leftOut = false;
            for (const ReadingSection section : c.leftOut) {
                leftOut = leftOut || ReadingLines[i].section == section;
            }
            if (leftOut) {
                const ReadingLine& line = reused.lines[i];
                EXPECT_FALSE(line.given);
                EXPECT_EQ(line.chain.size(), 0u);
                EXPECT_TRUE(line.values.empty());
                EXPECT_TRUE(line.working.empty());
                EXPECT_TRUE(line.span.empty());
                EXPECT_FALSE(line.current);
                EXPECT_EQ(line.meaning, nullptr);
            }
        }
        EXPECT_EQ(ReadingText(reused), ReadingText(fresh));
    }
}

// A window's limits cut what a person reads at characters, never inside one.
TEST(MakeReading, LimitsCutTheNameAndTheWorkingAtCharacters) {
    // Zoë Dvořák read from its own bytes: the letters outside ASCII count nothing and are
    // ignored, two bytes each; ZO Z7 O7 and DVOK D4 V6 O7 K2 make 33, a master number.
    const std::string_view zoe = "Zo\u00eb Dvo\u0159\u00e1k";
    // ANN A1 N5 N5 = 11, LEE L3 E5 E5 = 13 -> 4, KIM K2 I1 M4 = 7, each word reduced first:
    // 11 + 4 + 7 = 22, a master number.
    const std::string_view annLeeKim = "Ann Lee Kim";
    const struct {
        const char* label;
        std::string_view name;
        std::size_t nameLimit, wordLimit, workingLimit;
        std::string shownName, ignored, expression;
    } cases[] = {
        {"no limits", zoe, NoLimit, NoLimit, NoLimit, "Zo\u00eb Dvo\u0159\u00e1k",
         "\u00eb\u0159\u00e1", "33"},
        {"the name as long as its limit", zoe, 10, NoLimit, NoLimit, "Zo\u00eb Dvo\u0159\u00e1k",
         "\u00eb\u0159\u00e1", "33"},
        {"the name cut after a letter of two bytes", zoe, 3, NoLimit, NoLimit, "Zo\u00eb\u2026",
         "\u00eb\u0159\u00e1", "33"},
        {"the ignored cut as the name is", zoe, 2, NoLimit, NoLimit, "Zo\u2026",
         "\u00eb\u0159\u2026", "33"},
        {"every word", annLeeKim, NoLimit, 3, NoLimit, "Ann Lee Kim", "",
         "ANN 11, LEE 13 \u2192 4, KIM 7; 11 + 4 + 7 = 22"},
        {"a word left out", annLeeKim, NoLimit, 2, NoLimit, "Ann Lee Kim", "",
         "ANN 11, LEE 13 \u2192 4, \u2026 1 more word; 11 + 4 + \u2026 = 22"},
        // The 16th character is the arrow, three bytes.
        {"the working cut after an arrow", annLeeKim, NoLimit, 2, 16, "Ann Lee Kim", "",
         "ANN 11, LEE 13 \u2192\u2026"},
        {"the working cut before an arrow", annLeeKim, NoLimit, 2, 15, "Ann Lee Kim", "",
         "ANN 11, LEE 13 \u2026"},
    };
    Reading reading;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ReadingRequest request{c.name, c.name, std::nullopt, {.reduceWords = c.name == annLeeKim}};
        request.nameLimit = c.nameLimit;
        request.wordLimit = c.wordLimit;
        request.workingLimit = c.workingLimit;
        MakeReading(request, reading);
        EXPECT_EQ(reading.name, c.shownName);
        EXPECT_EQ(reading.ignored, c.ignored);
        EXPECT_EQ(reading.Line("expression").working, c.expression);
    }
}

TEST(MakeReading, WithoutTextsTheNumbersAreAllThere) {
    ReadingRequest request = JohnSmithRequest();
    request.grid = true;
    Reading withTexts, numbersAlone;
    MakeReading(request, withTexts);
    request.texts = false;
    MakeReading(request, numbersAlone);
    EXPECT_EQ(numbersAlone.name, "");
    EXPECT_EQ(numbersAlone.on, On);
    for (std::size_t i = 0; i < ReadingLines.size(); ++i) {
        SCOPED_TRACE(ReadingLines[i].caption);
        const ReadingLine &with = withTexts.lines[i], &without = numbersAlone.lines[i];
        EXPECT_TRUE(without.given);
        EXPECT_EQ(without.working, "");
        EXPECT_EQ(without.marks, "");
        EXPECT_EQ(without.span, "");
        EXPECT_EQ(without.value, with.value);
        EXPECT_EQ(without.chain, with.chain);
        EXPECT_EQ(without.values, with.values);
        EXPECT_EQ(without.planes, with.planes);
        EXPECT_EQ(without.meaning, with.meaning);
        EXPECT_EQ(without.debt, with.debt);
        EXPECT_EQ(without.fromAge, with.fromAge);
        EXPECT_EQ(without.toAge, with.toAge);
        EXPECT_EQ(without.years, with.years);
        EXPECT_EQ(without.current, with.current);
    }
    // Spot checks that the lines compared hold something.
    EXPECT_EQ(numbersAlone.Line("maturity").chain, Chain({11}));
    EXPECT_EQ(numbersAlone.Line("karmicLessons").values, std::vector<int>({2, 6, 8, 9}));
    EXPECT_EQ(numbersAlone.Line("periodCycles").chain, Chain({12, 3}));
}

TEST(MakeReading, TheDateNumbersSayWhyTheyHaveNoValue) {
    const struct {
        const char* label;
        std::string_view bornError;
        std::string note;
    } cases[] = {
        {"no date given", "", "Needs the birth date."},
        {"a date that is none", "'1984-02-30' is not a date of the form YYYY-MM-DD.",
         "'1984-02-30' is not a date of the form YYYY-MM-DD."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ReadingRequest request = JohnSmithRequest();
        request.born.reset();
        request.bornError = c.bornError;
        Reading reading;
        MakeReading(request, reading);
        EXPECT_FALSE(reading.on);  // the years ahead need the birth date
        for (const LineKey key : {LineKey("lifePath"), LineKey("birthday"), LineKey("maturity")}) {
            SCOPED_TRACE(ReadingLines[key.index].key);
            EXPECT_FALSE(reading.Line(key).given);
            EXPECT_EQ(reading.Line(key).note, c.note);
        }
        EXPECT_TRUE(reading.Line("expression").given);
        EXPECT_EQ(reading.Line("expression").note, "");
        const std::string text = ReadingText(reading);
        EXPECT_NE(text.find("Born: not given\n"), std::string::npos);
        EXPECT_NE(text.find("\nLife path: " + c.note + "\n\nBirthday: " + c.note +
                            "\n\nMaturity: " + c.note + "\n"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("Years ahead"), std::string::npos);
    }
}

TEST(MakeReading, ANameOfWhitespaceIsNoNameYetItsNumbersAreWorkedOut) {
    ReadingRequest request = JohnSmithRequest();
    request.name = " \t\r\n ";
    request.letters = request.name;
    Reading reading;
    MakeReading(request, reading);
    EXPECT_FALSE(reading.hasName);
    EXPECT_EQ(reading.name, "");
    EXPECT_EQ(ReadingText(reading), "");
    // No letters: 0 with its reason; the date numbers as ever, the maturity 0 + 3.
    EXPECT_TRUE(reading.Line("expression").given);
    EXPECT_EQ(reading.Line("expression").value, 0);
    EXPECT_EQ(reading.Line("expression").note, "The name has no letters.");
    EXPECT_EQ(reading.Line("soulUrge").note, "The name has no vowels.");
    EXPECT_EQ(reading.Line("personality").note, "The name has no consonants.");
    EXPECT_EQ(reading.Line("lifePath").chain, Chain({30, 3}));
    EXPECT_EQ(reading.Line("maturity").chain, Chain({3}));
    EXPECT_EQ(reading.Line("karmicLessons").values, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(reading.Line("hiddenPassion").values, std::vector<int>());
    EXPECT_EQ(reading.Line("personalYear").value, 9);
}

TEST(ReadingTexts, TheSmallTextsTheFrontEndsShare) {
    const struct {
        const char* label;
        std::string text, expected;
    } cases[] = {
        {"the rules by default", RulesText({}),
         "Chaldean, Y by its neighbours, master numbers kept, words added whole"},
        {"every rule changed",
         RulesText({.system = Pythagorean,
                    .y = YRule::Consonant,
                    .keepMasters = false,
                    .reduceWords = true}),
         "Pythagorean, Y a consonant, master numbers reduced, each word reduced first"},
        {"Y a vowel", RulesText({.y = YRule::Vowel}),
         "Chaldean, Y a vowel, master numbers kept, words added whole"},
        {"the calendar's first day", DateText(FirstDate), "0001-01-01"},
        {"the calendar's last day", DateText(LastDate), "9999-12-31"},
        {"no value", ValueList({}), "none"},
        {"one value", ValueList({5}), "5"},
        {"two values", ValueList({2, 9}), "2 and 9"},
        {"three values", ValueList({2, 5, 9}), "2, 5 and 9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.label;
    }
}

// Each line has the function its kind reads from, and no other.
TEST(ReadingLines, EachLineHasWhatItsKindReads) {
    for (const ReadingLineField& line : ReadingLines) {
        SCOPED_TRACE(std::string(line.key) + " " + std::string(line.caption));
        EXPECT_EQ(line.kind == LineKind::Values,
                  (line.chartValues != nullptr) != (line.gridValues != nullptr));
        EXPECT_EQ(line.kind == LineKind::Planes, line.planes != nullptr);
        EXPECT_TRUE(line.valueMeaning == nullptr || line.kind == LineKind::Values);
        EXPECT_EQ(line.kind == LineKind::Period, line.period != nullptr);
        EXPECT_EQ(line.kind == LineKind::Stage, line.stage != nullptr);
        EXPECT_NE(line.meaningOf, nullptr);
    }
}

// Copy shows every heading and every line of the table, by its caption; a Counts or Square
// line by its picture, three rows of three under the section's heading. A row added to a table
// that Copy forgot fails here.
TEST(ReadingText, ShowsEveryHeadingAndEveryLine) {
    ReadingRequest request = JohnSmithRequest();
    request.grid = true;
    request.name = request.letters = "John Smith 7";  // the 7 counts nothing: it is ignored
    Reading reading;
    MakeReading(request, reading);
    const std::string text = ReadingText(reading);
    for (const HeadingField& heading : ReadingHeadings) {
        SCOPED_TRACE(heading.caption);
        EXPECT_NE(text.find(std::string(heading.caption) + ": "), std::string::npos);
    }
    for (const ReadingLineField& field : ReadingLines) {
        SCOPED_TRACE(field.caption);
        std::string shown = "\n";
        shown += field.caption;
        shown += ": ";
        if (field.kind == LineKind::Counts) {
            shown = std::string(SectionOf(field).caption) + ":\n  1: ";
        } else if (field.kind == LineKind::Square) {
            shown = std::string(SectionOf(field).caption) + ":\n  4: ";
        }
        EXPECT_NE(text.find(shown), std::string::npos);
    }
    EXPECT_NE(text.find("\nIgnored: 7\n"), std::string::npos);
}

// The grid's lines, worked out by hand from the digits of each date, zeros left out, on the
// square 4 9 2 / 3 5 7 / 8 1 6.
TEST(MakeReading, TheGridLinesHoldTheDatesDigits) {
    const struct {
        const char* label;
        Date born;
        std::vector<int> counts, missing;
        std::vector<std::string_view> complete, empty;
    } cases[] = {
        // 1, 4, 1, 2, 1, 9, 8, 4.
        {"1984-12-14",
         {1984, 12, 14},
         {3, 1, 0, 2, 0, 0, 0, 1, 1},
         {3, 5, 6, 7},
         {"4-9-2"},
         {"3-5-7"}},
        // Three ones, on the lines 8-1-6 and 9-5-1 alone.
        {"the calendar's first day",
         FirstDate,
         {3, 0, 0, 0, 0, 0, 0, 0, 0},
         {2, 3, 4, 5, 6, 7, 8, 9},
         {},
         {"4-9-2", "3-5-7", "4-3-8", "2-7-6", "4-5-6", "2-5-8"}},
        // 3, 1, 1, 2, 9, 9, 9, 9.
        {"the calendar's last day",
         LastDate,
         {2, 1, 1, 0, 0, 0, 0, 0, 4},
         {4, 5, 6, 7, 8},
         {},
         {"4-5-6"}},
        // 2, 9, 2, 2, 2, 4.
        {"a leap day",
         {2024, 2, 29},
         {0, 4, 0, 1, 0, 0, 0, 0, 1},
         {1, 3, 5, 6, 7, 8},
         {"4-9-2"},
         {"3-5-7", "8-1-6"}},
    };
    const auto keys = [](const ReadingLine& line) {
        std::vector<std::string_view> keys;
        for (const GridLine* plane : line.planes) {
            keys.push_back(plane->key);
        }
        return keys;
    };
    Reading reading;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ReadingRequest request = JohnSmithRequest();
        request.born = c.born;
        request.grid = true;
        MakeReading(request, reading);
        EXPECT_EQ(reading.Line({ReadingSection::Grid, "counts"}).values, c.counts);
        EXPECT_EQ(reading.Line("missing").values, c.missing);
        EXPECT_EQ(keys(reading.Line("complete")), c.complete);
        EXPECT_EQ(keys(reading.Line("empty")), c.empty);
        const std::vector<const NumberMeaning*> meanings =
            MeaningsOfValues(ReadingLines[LineIndex("missing")], reading.Line("missing"));
        ASSERT_EQ(meanings.size(), c.missing.size());
        EXPECT_EQ(meanings.front()->number, c.missing.front());
    }
}

TEST(MakeReading, TheGridNeedsABirthDateAndToBeAskedFor) {
    const struct {
        const char* label;
        std::optional<Date> born;
        bool grid;
    } cases[] = {
        {"not asked for", Born, false},
        {"no birth date", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Used again after a reading with the grid, which leaves nothing of it behind.
        Reading reading;
        ReadingRequest request = JohnSmithRequest();
        request.grid = true;
        MakeReading(request, reading);
        ASSERT_TRUE(reading.Line("complete").given);
        request.born = c.born;
        request.grid = c.grid;
        MakeReading(request, reading);
        EXPECT_FALSE(reading.grid);
        const LineRange grid = SectionLines[static_cast<std::size_t>(ReadingSection::Grid)];
        for (std::size_t i = grid.first; i < grid.last; ++i) {
            SCOPED_TRACE(ReadingLines[i].key);
            EXPECT_EQ(reading.lines[i], ReadingLine());
        }
        EXPECT_EQ(ReadingText(reading).find("Birth-date grid"), std::string::npos);
    }
}

// Copy sets the grid out as the square is drawn, each line with its meaning under it.
TEST(ReadingText, ShowsTheGridAsTheSquareIsDrawn) {
    ReadingRequest request = JohnSmithRequest();
    request.on.reset();
    request.chart = false;
    request.grid = true;
    Reading reading;
    MakeReading(request, reading);
    const std::string text = ReadingText(reading);
    const std::string grid =
        "\nBirth-date grid:\n"
        "  4: 2  9: 1  2: 1\n"
        "  3: 0  5: 0  7: 0\n"
        "  8: 1  1: 3  6: 0\n"
        "Missing digits: 3, 5, 6 and 7\n"
        "  Memory and imagination. Without a three, ideas and past lessons slip away. The lesson "
        "is to think things through and keep hold of what was learnt.\n"
        "  A steady centre. Without a five, drive and balance waver. The lesson is to find a firm "
        "purpose and follow it through.\n"
        "  Care for home. Without a six, the ties of home and family can feel a burden. The "
        "lesson is to take up care for others gladly.\n"
        "  Learning from loss. Without a seven, setbacks are repeated rather than understood. The "
        "lesson is to draw wisdom from what goes wrong.\n"
        "Complete lines: 4-9-2\n"
        "  The mental plane. The row of the mind: ideas, memory and the wish to understand. Full, "
        "it gives a quick and retentive intellect; empty, thought follows feeling and "
        "experience.\n"
        "Empty lines: 3-5-7\n"
        "  The emotional plane. The row of feeling: warmth, intuition and inner balance. Full, it "
        "gives depth and calm under strain; empty, feelings are guarded and hard to put into "
        "words.\n";
    ASSERT_GE(text.size(), grid.size());
    EXPECT_EQ(text.substr(text.size() - grid.size()), grid);
}

}  // namespace
}  // namespace orvane
