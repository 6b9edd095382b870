// The engine's linear name calculation against the step-by-step reference, on random texts and
// tables: the five texts and the error must be identical for every input.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "orvane/name_reduction.h"
#include "reference_name.h"

namespace orvane {
namespace {

std::string Show(const NameResults& r) {
    return "{'" + r.oneToOne + "', '" + r.ddEachName + "', '" + r.sdEachName + "', '" + r.ddAll +
           "', '" + r.finalDigit + "'}";
}

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Letters of both cases, runs of spaces, apostrophes, digits and bytes above 127.
    std::string Name(int maxLength) {
        const int length = Below(maxLength + 1);
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            const int kind = Below(20);
            if (kind < 10) {
                text += static_cast<char>('A' + Below(26));
            } else if (kind < 13) {
                text += static_cast<char>('a' + Below(26));
            } else if (kind < 16) {
                text.append(static_cast<std::size_t>(1 + Below(Below(4) == 0 ? 5 : 1)), ' ');
            } else if (kind == 16) {
                text += '\'';
            } else if (kind == 17) {
                text += static_cast<char>('0' + Below(10));
            } else {
                text += static_cast<char>(128 + Below(128));
            }
        }
        return text;
    }

    // What names mostly are: capitals and single spaces, now and then an apostrophe or a
    // lower-case letter.
    std::string NameLike(int length) {
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            const int kind = Below(100);
            if (kind < 82) {
                text += static_cast<char>('A' + Below(26));
            } else if (kind < 98) {
                text += ' ';
            } else if (kind == 98) {
                text += '\'';
            } else {
                text += static_cast<char>('a' + Below(26));
            }
        }
        return text;
    }

    // Letter cells that may be duplicated, lower-case, empty or longer than one character, and
    // value cells that may be empty, negative, large or no integer at all.
    LetterTable OddTable() {
        LetterTable table;
        table.FillLetters();
        table.Apply(Below(static_cast<int>(LetterSystems.size())));
        static const char* const letters[] = {"", "a", "AB", " ", "\xe9", "'", "5", "Q", "A"};
        static const char* const values[] = {"",   "x",   "0",  "-3",         "-12",         "12",
                                             "+7", "007", "99", "2147483647", "-2147483648", " 4",
                                             "9"};
        const int changes = Below(6);
        for (int i = 0; i < changes; ++i) {
            const int row = 1 + Below(26);
            if (Below(2)) {
                table.SetCell(0, row, letters[Below(std::size(letters))]);
            }
            table.SetCell(1, row, values[Below(std::size(values))]);
        }
        return table;
    }

private:
    std::mt19937 rng_;
};

void ExpectSame(std::string_view name, const LetterTable& table) {
    NameResults fast{"x", "x", "x", "x", "x"};
    NameResults slow{"y", "y", "y", "y", "y"};
    const auto fastError = CalculateFirstLevelNumbersForName(name, table, fast);
    const auto slowError = reference::CalculateFirstLevelNumbersForName(name, table, slow);
    ASSERT_EQ(fastError, slowError) << "name '" << name << "'";
    ASSERT_EQ(Show(fast), Show(slow)) << "name '" << name << "'";
}

// A filled table under each letter system.
std::array<LetterTable, LetterSystems.size()> EverySystem() {
    std::array<LetterTable, LetterSystems.size()> tables;
    for (std::size_t s = 0; s < LetterSystems.size(); ++s) {
        tables[s].FillLetters();
        tables[s].Apply(s);
    }
    return tables;
}

TEST(NameDifferential, EverySystemOnRandomTexts) {
    Generator gen(20261215);
    const auto tables = EverySystem();
    for (int i = 0; i < 20000; ++i) {
        const std::string name = gen.Name(i % 100 == 0 ? 2000 : 40);
        for (const auto& table : tables) {
            ASSERT_NO_FATAL_FAILURE(ExpectSame(name, table)) << "iteration " << i;
        }
    }
}

TEST(NameDifferential, NameLikeTextsOfAnyLength) {
    Generator gen(99);
    const auto tables = EverySystem();
    for (int i = 0; i < 5000; ++i) {
        const std::string name = gen.NameLike(gen.Below(300));
        for (const auto& table : tables) {
            ASSERT_NO_FATAL_FAILURE(ExpectSame(name, table)) << "iteration " << i;
        }
    }
    // Long texts too: tens of thousands of bytes, thousands of words.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(ExpectSame(gen.NameLike(40'000 + i * 7), tables[i % 2]));
    }
}

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Names whose texts need more room than the calculation makes for them at the start, which is
// enough for letters worth one digit and words of about six bytes.
TEST(NameDifferential, TextsThatOutgrowTheirFirstRoom) {
    Generator gen(11);
    const struct {
        const char* label;
        int row;            // a value cell to rewrite, 0 for none
        const char* value;  // its new text
        std::string name;
    } cases[] = {
        {"words of one letter", 0, "", Repeat("I ", 3000)},
        {"words of one letter and none", 0, "", Repeat("A  ", 2000)},
        {"a word of letters worth ten characters", 1, "2147483647", Repeat("A", 4001)},
        {"words worth nothing in letters of eleven characters", 2, "-2147483648",
         Repeat("BB ", 2000)},
        {"letters worth two characters among the others", 5, "+12", gen.NameLike(30'000)},
    };
    for (const auto& c : cases) {
        for (std::size_t system = 0; system < LetterSystems.size(); ++system) {
            LetterTable table;
            table.FillLetters();
            table.Apply(system);
            if (c.row != 0) {
                table.SetCell(1, c.row, c.value);
            }
            ASSERT_NO_FATAL_FAILURE(ExpectSame(c.name, table)) << c.label;
        }
    }
}

TEST(NameDifferential, TablesWithOddCells) {
    Generator gen(7);
    for (int i = 0; i < 20000; ++i) {
        const LetterTable table = gen.OddTable();
        const std::string name = gen.Name(i % 100 == 0 ? 1000 : 30);
        ASSERT_NO_FATAL_FAILURE(ExpectSame(name, table)) << "iteration " << i;
    }
}

TEST(NameDifferential, TablesBeforeAnySystem) {
    Generator gen(3);
    LetterTable table;
    table.FillLetters();
    for (int i = 0; i < 2000; ++i) {
        ASSERT_NO_FATAL_FAILURE(ExpectSame(gen.Name(20), table)) << "iteration " << i;
    }
}

// Totals that wrap around the 32-bit range come out the same way in both.
TEST(NameDifferential, WordTotalsThatOverflow) {
    LetterTable table;
    table.FillLetters();
    table.UseChaldean();
    table.SetCell(1, 1, "2147483647");
    table.SetCell(1, 2, "-2147483648");
    for (const char* name : {"AA", "AAA B", "BB", "AB", "A A", "BA AB", "AAAA AAAA"}) {
        ASSERT_NO_FATAL_FAILURE(ExpectSame(name, table));
    }
}

}  // namespace
}  // namespace orvane
