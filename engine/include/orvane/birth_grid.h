// Orvane: the birth-date grid. The digits of a birth date, zeros left out, stand on the nine
// cells of the three-by-three magic square, each cell counting how often its digit occurs; the
// square's eight lines of three, and the digits that are missing, are read from the counts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "orvane/date.h"
#include "orvane/meanings.h"

namespace orvane {

// The square as it is drawn: each row, each column and both diagonals add up to 15.
inline constexpr std::array<std::array<int, 3>, 3> LoShuSquare{{
    {4, 9, 2},
    {3, 5, 7},
    {8, 1, 6},
}};

struct GridLine {
    std::string_view key;       // its digits, as written: "4-9-2"
    std::array<int, 3> digits;  // in the square's order, left to right and top to bottom
    std::string_view name;
    std::string_view meaning;  // a sentence or two
};

// The rows from the top, the columns from the left, then the diagonal from the top left and the
// one from the top right.
inline constexpr std::array<GridLine, 8> GridLines{{
    {"4-9-2",
     {4, 9, 2},
     "The mental plane",
     "The row of the mind: ideas, memory and the wish to understand. Full, it gives a quick "
     "and retentive intellect; empty, thought follows feeling and experience."},
    {"3-5-7",
     {3, 5, 7},
     "The emotional plane",
     "The row of feeling: warmth, intuition and inner balance. Full, it gives depth and calm "
     "under strain; empty, feelings are guarded and hard to put into words."},
    {"8-1-6",
     {8, 1, 6},
     "The practical plane",
     "The row of the hands: body, money and the things of every day. Full, it gives a sure "
     "touch with material matters; empty, the practical side asks for deliberate care."},
    {"4-3-8",
     {4, 3, 8},
     "The plane of thought",
     "The column of planning: seeing ahead and putting ideas in order. Full, plans are made "
     "before the work begins; empty, the way is found by going."},
    {"9-5-1",
     {9, 5, 1},
     "The plane of will",
     "The column of resolve: purpose held against resistance. Full, it gives persistence that "
     "carries plans through; empty, resolve needs to be built with small goals met."},
    {"2-7-6",
     {2, 7, 6},
     "The plane of action",
     "The column of doing: turning intention into deeds. Full, it gives energy that seeks an "
     "outlet; empty, action waits for a clear reason to begin."},
    {"4-5-6",
     {4, 5, 6},
     "The plane of determination",
     "The diagonal of staying power: patience and steady purpose across the years. Full, it "
     "sees long tasks to their end; empty, effort comes in bursts that need sustaining."},
    {"2-5-8",
     {2, 5, 8},
     "The plane of spirituality",
     "The diagonal of the inner life: compassion, sense of meaning and quiet faith. Full, it "
     "gives serenity and concern for others; empty, meaning is sought rather than felt."},
}};

// What the absence of each digit from a birth date asks of its owner: the digits 1 to 9, in
// their order.
inline constexpr std::array<NumberMeaning, 9> MissingDigitMeanings{{
    {1, "Speaking for oneself",
     "Without a one, saying what one feels and wants comes hard. The lesson is to give one's "
     "own view a voice."},
    {2, "Feeling for others",
     "Without a two, the moods of others are easily missed. The lesson is patience and an ear "
     "for what is left unsaid."},
    {3, "Memory and imagination",
     "Without a three, ideas and past lessons slip away. The lesson is to think things through "
     "and keep hold of what was learnt."},
    {4, "Order and method",
     "Without a four, tidiness and routine do not come by themselves. The lesson is to work "
     "with a plan and finish what is begun."},
    {5, "A steady centre",
     "Without a five, drive and balance waver. The lesson is to find a firm purpose and follow "
     "it through."},
    {6, "Care for home",
     "Without a six, the ties of home and family can feel a burden. The lesson is to take up "
     "care for others gladly."},
    {7, "Learning from loss",
     "Without a seven, setbacks are repeated rather than understood. The lesson is to draw "
     "wisdom from what goes wrong."},
    {8, "Attention to detail",
     "Without an eight, small things and money are overlooked. The lesson is care with detail "
     "and with what one owns."},
    {9, "Aims beyond the self",
     "Without a nine, concern stays with one's own circle. The lesson is to find ideals worth "
     "serving."},
}};

// The meaning of a digit's absence; nothing for any number but 1 to 9.
constexpr const NumberMeaning* MissingDigitMeaning(std::int64_t digit) {
    return detail::FindMeaning(MissingDigitMeanings, digit);
}

// The grid of one birth date.
struct BirthGrid {
    std::array<int, 9> counts{};  // counts[d - 1]: how often the digit d occurs
    std::vector<int> missing;     // the digits 1 to 9 that do not occur, ascending
    // The lines whose three digits all occur, and those none of whose digits occur, both in
    // GridLines' order.
    std::vector<const GridLine*> complete, empty;
};

// The grid of the day's, the month's and the four-digit year's digits (a year below 1000 has
// leading zeros, left out as every zero is). The date exists (DateExists): the front ends read
// dates with ParseDate, so any other is a mistake in the code and stops the program.
BirthGrid CalculateBirthGrid(const Date& born);

namespace detail {
// The eight lines of the square in GridLines' order, read from the square itself.
constexpr std::array<std::array<int, 3>, 8> SquareLines() {
    const auto& s = LoShuSquare;
    std::array<std::array<int, 3>, 8> lines{};
    for (std::size_t i = 0; i < 3; ++i) {
        lines[i] = s[i];
        lines[3 + i] = {s[0][i], s[1][i], s[2][i]};
    }
    lines[6] = {s[0][0], s[1][1], s[2][2]};
    lines[7] = {s[0][2], s[1][1], s[2][0]};
    return lines;
}

constexpr bool IsSquareLine(const std::array<int, 3>& digits) {
    for (const auto& line : SquareLines()) {
        if (line == digits) {
            return true;
        }
    }
    return false;
}
}  // namespace detail

static_assert(
    [] {
        std::array<int, 10> seen{};
        for (const auto& row : LoShuSquare) {
            for (const int digit : row) {
                if (digit < 1 || digit > 9) {
                    return false;
                }
                ++seen[static_cast<std::size_t>(digit)];
            }
        }
        for (int digit = 1; digit <= 9; ++digit) {
            if (seen[static_cast<std::size_t>(digit)] != 1) {
                return false;
            }
        }
        return true;
    }(),
    "the square holds each digit 1 to 9 exactly once");

static_assert(
    [] {
        for (const GridLine& line : GridLines) {
            if (!detail::IsSquareLine(line.digits)) {
                return false;
            }
        }
        return true;
    }(),
    "each grid line is a row, a column or a diagonal of the square");

static_assert(
    [] {
        const auto lines = detail::SquareLines();
        for (std::size_t i = 0; i < GridLines.size(); ++i) {
            if (GridLines[i].digits != lines[i]) {
                return false;
            }
        }
        return true;
    }(),
    "GridLines holds the rows from the top, the columns from the left, then the diagonals from "
    "the top left and the top right");

static_assert(
    [] {
        for (const GridLine& line : GridLines) {
            const auto& d = line.digits;
            const char key[] = {static_cast<char>('0' + d[0]), '-', static_cast<char>('0' + d[1]),
                                '-', static_cast<char>('0' + d[2])};
            if (line.key != std::string_view(key, sizeof key)) {
                return false;
            }
            if (line.name.empty() || line.meaning.empty()) {
                return false;
            }
        }
        return true;
    }(),
    "each grid line's key writes its digits, and it has a name and a meaning");

static_assert(
    [] {
        for (std::size_t i = 0; i < MissingDigitMeanings.size(); ++i) {
            const NumberMeaning& meaning = MissingDigitMeanings[i];
            if (meaning.number != static_cast<std::int64_t>(i + 1) || meaning.title.empty() ||
                meaning.text.empty()) {
                return false;
            }
        }
        return true;
    }(),
    "MissingDigitMeanings has a title and a text for each digit 1 to 9, in their order");

}  // namespace orvane
