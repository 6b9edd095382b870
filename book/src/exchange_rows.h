// What the CSV and the JSON readers of a file of people share: the checks of a row, and their
// wordings.
#pragma once

#include <string>
#include <string_view>

#include "orvane/book/exchange.h"

namespace orvane::book::rows {

inline constexpr std::string_view EmptyName = "The name is empty.";
inline constexpr std::string_view NotUtf8 = "The row is not valid UTF-8.";
inline constexpr std::string_view HoldsNul = "The row holds a NUL character.";

// The characters that make a spreadsheet read a cell as a formula when they start it; the
// written cell gets one more ' in front.
inline constexpr std::string_view FormulaStarts = "=+-@\t\r'";

// Why a text cannot be part of a row (HoldsNul, NotUtf8), or empty when it can.
std::string_view TextFault(std::string_view text);

// The texts of one row as the file has them (CSV cells with their formula guard taken off).
struct Texts {
    std::string_view name, inUse, born, note;
};

// Adds the row to `read`, or its refusal: a name that tidies to nothing, a birth date that is not
// empty and no date. The texts have passed TextFault.
void AddRow(ReadPeople& read, std::size_t line, const Texts& texts);

Result<ReadPeople, std::string> ReadCsv(std::string_view text);
Result<ReadPeople, std::string> ReadJson(std::string_view text);

}  // namespace orvane::book::rows
