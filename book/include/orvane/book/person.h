// Orvane: a person kept in the book of people: the name as given, the name in use, the birth
// date and a note, and how a person is known again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/date.h"

namespace orvane::book {

// What the user gives of a person.
struct Entry {
    std::string name;   // as given, in any script, tidied (TidyName); never empty once kept
    std::string inUse;  // the name in use, tidied; empty for none
    std::optional<Date> born;
    std::string note;  // free text, kept byte for byte (any length, line breaks and all)

    friend bool operator==(const Entry&, const Entry&) = default;
};

// A person as the book holds them.
struct Person {
    std::int64_t id = 0;  // the book's own number for them, never given twice in one book
    Entry entry;
    std::string added;    // UTC, "YYYY-MM-DDTHH:MM:SSZ"
    std::string changed;  // the same; equal to `added` until a change

    friend bool operator==(const Person&, const Person&) = default;
};

// A name as kept: whitespace (space, tab, CR, LF, vertical tab, form feed) at either end
// dropped and every run of it inside made one space. So a kept name never holds a tab or a line
// break, and `people list` writes each person as one line that profile reads back.
std::string TidyName(std::string_view name);

// What a person is known by: the capitals of the tidied name (ToCapitals) and the birth date.
// Keeping a person whose key is in the book already updates that person.
struct PersonKey {
    std::string capitals;
    std::optional<Date> born;

    friend bool operator==(const PersonKey&, const PersonKey&) = default;
};
PersonKey KeyOf(const Entry& entry);

// A date as the book and its files write it, YYYY-MM-DD; empty for none.
std::string DateText(const std::optional<Date>& date);

// A moment as the book writes it: UTC, "YYYY-MM-DDTHH:MM:SSZ", from seconds since 1970.
std::string TimestampText(std::int64_t secondsSinceEpoch);

}  // namespace orvane::book
