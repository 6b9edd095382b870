// Orvane's window benchmarks: timing, and the long names they type into the name field.
#pragma once

#include <QLatin1String>
#include <QString>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <vector>

namespace orvane::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline constexpr const char* NameWords[] = {"JOHN",   "JACOB",     "SMITH",      "MARY", "ANNE",
                                            "O'NEIL", "ELIZABETH", "VANDERBILT", "NG"};

// "FIRST MIDDLE LAST" names one after another, `count` words of them, each followed by a space.
inline QString NameOfWords(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1String(NameWords[i % std::size(NameWords)]) + u' ';
    }
    return text;
}

// The same names cut to `length` characters.
inline QString Names(int length) {
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += QLatin1String(NameWords[i % std::size(NameWords)]) + u' ';
    }
    text.truncate(length);
    return text;
}

}  // namespace orvane::bench
