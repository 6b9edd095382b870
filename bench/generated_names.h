// The names, birth dates and counts that the command-line benches generate their inputs from:
// common names as people type them, names in other scripts, and dates from 1930 to 2019.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>

namespace orvane::bench {

// Names in other scripts and with letters beyond ASCII, which orvane-cli spells in ASCII.
inline const char* const ForeignFirstNames[] = {"Иван",     "Мария", "Алексей", "Αλέξανδρος",
                                                "Ελένη",    "Zoë",   "Łukasz",  "Søren",
                                                "François", "דוד",   "محمد",    "さくら"};
inline const char* const ForeignSurnames[] = {"Петров",   "Смирнова", "Кузнецов", "Παπαδόπουλος",
                                              "Γεωργίου", "Dvořák",   "Wójcik",   "Kierkegård",
                                              "Lefèvre",  "כהן",      "علي",      "张伟"};

// Common names as people type them; a few with a hyphen, an apostrophe or accented letters
// (all from U+00C0 to U+00FF, so that SetCase can change them).
inline const char* const FirstNames[] = {
    "John",      "Mary",    "James",     "Patricia", "Robert",      "Jennifer", "Michael",
    "Linda",     "William", "Elizabeth", "David",    "Barbara",     "Richard",  "Susan",
    "Joseph",    "Jessica", "Thomas",    "Margaret", "Christopher", "Sarah",    "Charles",
    "Catherine", "Daniel",  "Nancy",     "Matthew",  "Emily",       "Anthony",  "Victoria",
    "Alexander", "Anna",    "Benjamin",  "Laura",    "Jonathan",    "Omar",     "Mary-Ann",
    "Jean-Luc",  "Zoë",     "José",      "Andrew",   "Rachel",      "Steven",   "Karen"};
inline const char* const Surnames[] = {
    "Smith",  "Johnson",  "Williams",  "Brown",    "Jones",      "Miller",      "Davis",
    "Wilson", "Anderson", "Taylor",    "Thompson", "Martin",     "Jackson",     "Robinson",
    "White",  "Harris",   "Rodriguez", "Clark",    "Lewis",      "Walker",      "Campbell",
    "Young",  "Allen",    "Henderson", "Wright",   "Fitzgerald", "Richardson",  "Montgomery",
    "Baker",  "Nelson",   "Ng",        "Kowalski", "Nguyen",     "O'Neil",      "O'Brien",
    "McKay",  "Müller",   "García",    "Morgan",   "Peterson",   "Smith-Jones", "Van der Berg"};

// Letters a to z, and the accented letters from U+00C0 to U+00FF (C3 80 to C3 BF in UTF-8, the
// small ones 0x20 above their capitals), made capitals or small letters.
inline void SetCase(std::string& name, bool capitals) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size()) {
            c = static_cast<unsigned char>(name[++i]);
        } else if (c >= 0x80) {
            continue;
        }
        const bool small = (c >= 'a' && c <= 'z') || (c >= 0xA0 && c <= 0xBE);
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0x80 && c <= 0x9E);
        if ((capitals && small) || (!capitals && capital)) {
            name[i] = static_cast<char>(c ^ 0x20);
        }
    }
}

// A first name, often a middle name, and a surname; mostly as in the lists, some all small,
// a few all capitals.
inline std::string RandomName(std::mt19937_64& random) {
    const auto pick = [&](const auto& list) {
        return std::string(list[random() % std::size(list)]);
    };
    std::string name = pick(FirstNames);
    if (random() % 100 < 60) {
        name += ' ' + pick(FirstNames);
    }
    name += ' ' + pick(Surnames);
    const auto form = random() % 100;
    if (form < 12) {
        SetCase(name, false);
    } else if (form < 17) {
        SetCase(name, true);
    }
    return name;
}

// A name of ASCII alone, from RandomName's.
inline std::string RandomAsciiName(std::mt19937_64& random) {
    while (true) {
        std::string name = RandomName(random);
        if (std::all_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            return name;
        }
    }
}

// A birth date from 1930 to 2019, "1984-12-14".
inline std::string RandomDate(std::mt19937_64& random) {
    const auto year = static_cast<int>(1930 + random() % 90);
    const auto month = static_cast<int>(1 + random() % 12);
    const auto day = static_cast<int>(1 + random() % 28);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    return date;
}

// 1000000 as "1,000,000".
inline std::string Count(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

}  // namespace orvane::bench
