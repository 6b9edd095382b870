/*
 * Brings names and dates into the fixed forms the book compares and stores. KeyOf runs a name
 * through TidyName before raising its capitals, so names that differ only in spacing or case share
 * a key when the birth date matches too. The date and time helpers write text and keep no state.
 */
#include "orvane/book/person.h"

#include <cstdio>

#include "orvane/capitals.h"
#include "orvane/reading.h"

namespace orvane::book {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string TidyName(std::string_view name) {
    std::string tidy;
    tidy.reserve(name.size());
    // A word at a time: a window reads the capitals of 100,000 names at once.
    for (std::size_t at = 0;;) {
        while (at < name.size() && IsSpace(name[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < name.size() && !IsSpace(name[end])) {
            ++end;
        }
        if (end == at) {
            return tidy;
        }
        // The space goes in before a later word, so "  Ann \t Lee " becomes "Ann Lee" with none at
        // either end.
        if (!tidy.empty()) {
            tidy += ' ';
        }
        tidy.append(name.substr(at, end - at));
        at = end;
    }
}

PersonKey KeyOf(const Entry& entry) {
    return {ToCapitals(TidyName(entry.name)), entry.born};
}

std::string DateText(const std::optional<Date>& date) {
    return date ? orvane::DateText(*date) : std::string();
}

std::string TimestampText(std::int64_t secondsSinceEpoch) {
    // Days since 1970 to a civil date (the proleptic Gregorian calendar), without the C
    // library's time zone or its range.
    std::int64_t days = secondsSinceEpoch / 86400;
    std::int64_t seconds = secondsSinceEpoch % 86400;
    // Division truncates toward zero: -1 gives day 0 and second -1, and the borrow makes that day
    // -1 at 23:59:59.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Day 0 is now 1 March of year 0, so a leap day falls at the end of its year. 1,700,000,000 is
    // day 19675, here 739143: era 5, day 8658 of it, year 23.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March: day 258 gives index 8 and day 14, so 14 November.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace orvane::book
