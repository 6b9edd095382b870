// A book's worth of people as a CSV file of the book's columns, the same on every run: names of
// one to four words, some all small or all capitals, some with accents and a few in other
// scripts; most with a birth date, some with a name in use or a note. No field holds a comma, a
// quote or a line break, and none starts as a formula would, so that a plain split on commas
// reads the file as the book's reader does. Every row is a person of their own: no two share
// the capitals of their name and their birth date.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "generated_names.h"

namespace orvane::bench {

inline const char* const NoteWords[] = {
    "met",      "at",   "the",      "conference", "in",      "Lyon",   "cousin", "of",
    "Anna",     "from", "school",   "asked",      "for",     "a",      "chart",  "again",
    "moved",    "to",   "Montréal", "call",       "back",    "after",  "Easter", "neighbour",
    "birthday", "gift", "ideas",    "Толстой",    "reading", "Ελλάδα", "2019",   "notes"};

// One person's fields as the file holds them; empty for none.
struct PersonRow {
    std::string name, inUse, born, note;
};

inline PersonRow RandomPerson(std::mt19937_64& random) {
    const auto percent = [&] { return random() % 100; };
    PersonRow row;
    if (percent() < 4) {
        row.name = std::string(ForeignFirstNames[random() % std::size(ForeignFirstNames)]) + ' ' +
                   ForeignSurnames[random() % std::size(ForeignSurnames)];
    } else {
        row.name = RandomName(random);
        if (percent() < 5) {  // a second surname: the longest names
            row.name += ' ' + std::string(Surnames[random() % std::size(Surnames)]);
        }
    }
    if (percent() < 15) {
        row.inUse = FirstNames[random() % std::size(FirstNames)];
    }
    if (percent() < 88) {
        row.born = RandomDate(random);
    }
    if (percent() < 20) {
        row.note = NoteWords[random() % std::size(NoteWords)];
        for (auto words = random() % 12; words > 0; --words) {
            row.note += ' ' + std::string(NoteWords[random() % std::size(NoteWords)]);
        }
    }
    return row;
}

// Writes `count` people to `path` under the header row; gives the file's size in bytes.
inline std::uintmax_t WritePeopleCsv(const std::filesystem::path& path, int count) {
    std::ofstream file(path, std::ios::binary);
    file << "name,in_use,born,note\r\n";
    std::mt19937_64 random(20270104);
    std::set<std::pair<std::string, std::string>> keys;
    for (int i = 0; i < count;) {
        const PersonRow row = RandomPerson(random);
        std::string capitals = row.name;
        SetCase(capitals, true);  // the only case changes RandomPerson makes
        if (keys.emplace(std::move(capitals), row.born).second) {
            file << row.name << ',' << row.inUse << ',' << row.born << ',' << row.note << "\r\n";
            ++i;
        }
    }
    file.close();
    if (!file) {
        throw std::runtime_error("could not write " + path.string());
    }
    return std::filesystem::file_size(path);
}

}  // namespace orvane::bench
