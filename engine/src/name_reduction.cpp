#include "orvane/name_reduction.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "orvane/digit_sum.h"

namespace orvane {

namespace {

// Repeated digit sum of n >= 0 until it is below `limit` (100: at most two digits; 10: one).
std::int64_t ReduceBelow(std::int64_t n, std::int64_t limit) {
    while (n >= limit) {
        n = DigitSum(n);
    }
    return n;
}

// What one byte of the name does, worked out once per calculation from the table, so that the
// walk over the name needs one look-up per byte instead of 26 text comparisons.
struct ByteAction {
    enum Kind : std::uint8_t { Nothing, Letter, BadValue };
    Kind kind = Nothing;
    std::uint8_t textLength = 0;
    std::int32_t value = 0;
    int row = 0;                  // the matching row, to name a value cell that does not convert
    std::array<char, 12> text{};  // decimal text of value ("-2147483648" has 11 characters)
};

struct Actions {
    std::array<ByteAction, 256> byByte{};
};

Actions BuildActions(const LetterTable& table) {
    Actions actions;
    std::array<bool, 256> matched{};
    for (int row = 1; row < LetterTable::RowCount; ++row) {
        const std::string& letter = table.Cell(0, row);
        // A one-character name text is compared with each letter cell; only a one-character
        // cell can equal it, and the first equal row wins.
        if (letter.size() != 1) {
            continue;
        }
        const auto byte = static_cast<unsigned char>(letter[0]);
        if (matched[byte] || letter[0] == ' ') {
            continue;  // a space always ends a word and is never looked up
        }
        matched[byte] = true;
        ByteAction& action = actions.byByte[byte];
        action.row = row;
        const std::string& valueText = table.Cell(1, row);
        if (valueText.size() == 1 && valueText[0] >= '0' && valueText[0] <= '9') {
            // The usual one-digit value: its decimal text is itself.
            action.kind = ByteAction::Letter;
            action.value = valueText[0] - '0';
            action.textLength = 1;
            action.text[0] = valueText[0];
            continue;
        }
        const auto value = ParseInteger(valueText);
        if (!value) {
            action.kind = ByteAction::BadValue;
            continue;
        }
        action.kind = ByteAction::Letter;
        action.value = value.value();
        const std::string text = DecimalText(action.value);
        action.textLength = static_cast<std::uint8_t>(text.size());
        std::copy(text.begin(), text.end(), action.text.begin());
    }
    return actions;
}

// "Double Digit for All Names" and "Single Digit Final" are reductions of the whole "Single
// Digit Each Name" text, worked out again at every end of word; they depend only on that text's
// length and the sum of its digits. Once the text is longer than two characters and its digits
// add up to more than 0, both stay so for the rest of the name (the text only grows, by spaces
// and digits), and the two results follow from the sum alone: they are then written once, at
// the end, instead of at every end of word.
class WholeName {
public:
    void AddDigit(int digit) { sdSum_ += digit; }
    bool Settled() const { return settled_; }

    // Steps after each end of word, with the "Single Digit Each Name" text as it now stands.
    void AfterEndOfWord(std::string_view sdEachName, NameResults& r) {
        if (settled_) {
            return;
        }
        if (sdEachName.size() <= 2) {
            // A text of at most two characters reduces to itself, spaces included, and it
            // starts with a space, so it is never "0". Reduced to one character: " " stays
            // " ", " 7" gives "7", and "  " gives "0", which leaves the earlier text.
            r.ddAll.assign(sdEachName);
            const char last = sdEachName.back();
            if (sdEachName.size() == 1 || last != ' ') {
                r.finalDigit.resize(1);
                r.finalDigit[0] = last;
            }
        } else if (sdSum_ > 0) {
            settled_ = true;
        }
        // Otherwise the text is all spaces: both reductions give "0" and the earlier texts stay.
    }

    // Writes the two results as the last end of word left them.
    void Finish(NameResults& r) const {
        if (settled_) {
            const std::int64_t ddAll = ReduceBelow(sdSum_, 100);
            r.ddAll = DecimalText(ddAll);
            r.finalDigit = DecimalText(ReduceBelow(ddAll, 10));
        }
    }

private:
    std::int64_t sdSum_ = 0;
    bool settled_ = false;
};

// Any table: values of several digits, negative values (whose totals the reduction cannot
// convert), value cells that are no integer, and word totals that wrap around 32 bits.
class GeneralCalculation {
public:
    GeneralCalculation(const Actions& actions, const LetterTable& table, NameResults& r)
        : actions_(actions), table_(table), r_(r) {}

    std::optional<ConversionError> Run(std::string_view name) {
        std::optional<ConversionError> error;
        for (const char c : name) {
            error = c == ' ' ? EndOfWord() : Letter(c);
            if (error) {
                break;
            }
        }
        if (!error) {
            error = EndOfWord();
        }
        whole_.Finish(r_);
        return error;
    }

private:
    std::optional<ConversionError> Letter(char c) {
        const ByteAction& action = actions_.byByte[static_cast<unsigned char>(c)];
        if (action.kind == ByteAction::Letter) {
            r_.oneToOne.append(action.text.data(), action.textLength);
            // The word total is a 32-bit integer that wraps around.
            wordTotal_ += static_cast<std::uint32_t>(action.value);
        } else if (action.kind == ByteAction::BadValue) {
            return ConversionError{table_.Cell(1, action.row)};
        }
        return std::nullopt;
    }

    std::optional<ConversionError> EndOfWord() {
        r_.oneToOne += ' ';
        r_.ddEachName += ' ';
        r_.sdEachName += ' ';
        const std::string total = DecimalText(static_cast<std::int32_t>(wordTotal_));
        wordTotal_ = 0;
        const auto twoDigits = CollapseNumber(total, 2);
        if (!twoDigits) {
            return twoDigits.error();
        }
        if (twoDigits.value() != "0") {
            r_.ddEachName += twoDigits.value();
        }
        const auto oneDigit = CollapseNumber(total, 1);
        if (!oneDigit) {
            return oneDigit.error();
        }
        if (oneDigit.value() != "0") {
            r_.sdEachName += oneDigit.value();  // one digit: a total that converts is >= 0
            whole_.AddDigit(oneDigit.value()[0] - '0');
        }
        whole_.AfterEndOfWord(r_.sdEachName, r_);
        return std::nullopt;
    }

    const Actions& actions_;
    const LetterTable& table_;
    NameResults& r_;
    WholeName whole_;
    std::uint32_t wordTotal_ = 0;
};

// The reductions of a word total below 100, looked up instead of worked out for every word.
struct SmallTotal {
    char tens;  // "Double Digit Each Name" text: tens then ones, or ones alone
    char ones;
    std::uint8_t twoDigitLength;  // 0 for a total of 0, whose "0" is left out
    std::uint8_t oneDigit;        // "Single Digit Each Name" digit, 0 when left out
};

constexpr std::array<SmallTotal, 100> SmallTotals = [] {
    std::array<SmallTotal, 100> table{};
    for (int t = 0; t < 100; ++t) {
        SmallTotal& s = table[static_cast<std::size_t>(t)];
        s.tens = static_cast<char>('0' + (t >= 10 ? t / 10 : t % 10));
        s.ones = static_cast<char>('0' + t % 10);
        s.twoDigitLength = static_cast<std::uint8_t>(t == 0 ? 0 : t < 10 ? 1 : 2);
        int one = t;
        while (one >= 10) {
            one = one / 10 + one % 10;
        }
        s.oneDigit = static_cast<std::uint8_t>(one);
    }
    return table;
}();

// Writes the two per-word texts at an end of word, from the sum of all the digits up to it.
// The callers keep its state in locals, which stay in registers once this is inlined.
inline void EndOfWord(char*& dd, char*& sd, const char* sdStart, std::uint64_t& sumAtLastEnd,
                      WholeName& whole, NameResults& r, std::uint64_t sumAtEnd) {
    const auto total = static_cast<std::uint32_t>(sumAtEnd - sumAtLastEnd);
    sumAtLastEnd = sumAtEnd;
    const SmallTotal& s =
        SmallTotals[total < 100 ? total : static_cast<std::size_t>(ReduceBelow(total, 100))];
    dd[0] = ' ';
    dd[1] = s.tens;
    dd[2] = s.ones;
    dd += 1 + s.twoDigitLength;
    sd[0] = ' ';
    sd[1] = static_cast<char>('0' + s.oneDigit);
    sd += 1 + (s.oneDigit != 0);
    whole.AddDigit(s.oneDigit);
    if (!whole.Settled()) {
        whole.AfterEndOfWord(std::string_view(sdStart, static_cast<std::size_t>(sd - sdStart)), r);
    }
}

// Letter values for the usual case, where every letter that the table knows is worth one digit.
struct OneDigitValues {
    std::array<char, 256> textOf{};  // digit to write, ' ' for the space, 0 for nothing
    // Exactly the capital letters A to Z have a value, as after filling the letter column.
    bool lettersAToZ = false;
};

#if defined(__SSE2__)
// The running sums of sixteen digit values (at most 16 * 9 = 144, so a byte holds each): calls
// `endOfWord` with the sum of all digits up to each space among the sixteen bytes, and returns
// the sum after them.
template <class EndOfWordAt>
inline std::uint64_t SumSixteen(__m128i values, __m128i spaces, std::uint64_t sum,
                                EndOfWordAt&& endOfWord) {
    values = _mm_add_epi8(values, _mm_slli_si128(values, 1));
    values = _mm_add_epi8(values, _mm_slli_si128(values, 2));
    values = _mm_add_epi8(values, _mm_slli_si128(values, 4));
    values = _mm_add_epi8(values, _mm_slli_si128(values, 8));
    alignas(16) std::uint8_t runningSums[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(runningSums), values);
    for (auto ends = static_cast<unsigned>(_mm_movemask_epi8(spaces)); ends != 0;
         ends &= ends - 1) {
        endOfWord(sum + runningSums[__builtin_ctz(ends)]);
    }
    return sum + runningSums[15];
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVANE_SHUFFLE_LOOKUP 1
#endif

// Makes room for `more` characters after the first `used` ones of a text that is written through
// pointers, growing it geometrically; returns where the next character goes.
char* Room(std::string& text, std::size_t used, std::size_t more) {
    if (text.size() < used + more) {
        text.resize(std::max(2 * text.size(), used + more));
    }
    return text.data() + used;
}

#if defined(ORVANE_SHUFFLE_LOOKUP)
// The usual case when the letters are exactly A to Z and the processor has SSSE3: one pass over
// the name, sixteen bytes at a time. The byte shuffles give each capital's digit; the digits'
// running sums within the sixteen bytes and the spaces among them give the word totals at once
// (a byte that is no letter adds nothing and ends no word, so the sums need not wait for the
// digit text to be written without it). Bytes that are no letter and no space are rare in names;
// a block of sixteen with any of them writes its digits one by one.
__attribute__((target("ssse3"))) void CapitalsCalculation(std::string_view name,
                                                          const OneDigitValues& values,
                                                          NameResults& r) {
    alignas(16) char table[32] = {};
    for (int letter = 0; letter < 26; ++letter) {
        table[letter] = values.textOf[static_cast<std::size_t>('A' + letter)];
    }
    const __m128i low = _mm_load_si128(reinterpret_cast<const __m128i*>(table));        // A to P
    const __m128i high = _mm_load_si128(reinterpret_cast<const __m128i*>(table + 16));  // Q to Z
    const __m128i capitalA = _mm_set1_epi8('A');
    const __m128i lastIndex = _mm_set1_epi8(25);
    const __m128i fifteen = _mm_set1_epi8(15);
    const __m128i sixteen = _mm_set1_epi8(16);
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i zero = _mm_set1_epi8('0');

    r.oneToOne.resize(name.size() + 1);
    char* const one = r.oneToOne.data();
    std::size_t written = 0;
    // A block of sixteen ends at most sixteen words: room for three and two characters each.
    constexpr std::size_t DdRoom = 3 * 17;
    constexpr std::size_t SdRoom = 2 * 17;
    char* dd = r.ddEachName.data();
    char* sd = r.sdEachName.data();
    const char* sdStart = sd;
    std::uint64_t sum = 0;
    std::uint64_t sumAtLastEnd = 0;
    WholeName whole;
    // When a text runs out of room it grows by what the rest of the name will likely need (a
    // word of names takes about six bytes), not by doubling: the texts keep their space from
    // one calculation to the next, and doubling would fill half of it again every time.
    std::size_t i = 0;
    const auto makeRoom = [&] {
        const std::size_t rest = name.size() - i;
        if (r.ddEachName.data() + r.ddEachName.size() - dd < static_cast<std::ptrdiff_t>(DdRoom)) {
            const auto used = static_cast<std::size_t>(dd - r.ddEachName.data());
            r.ddEachName.resize(used + DdRoom + rest / 2);
            dd = r.ddEachName.data() + used;
        }
        if (r.sdEachName.data() + r.sdEachName.size() - sd < static_cast<std::ptrdiff_t>(SdRoom)) {
            const auto used = static_cast<std::size_t>(sd - sdStart);
            r.sdEachName.resize(used + SdRoom + rest / 3);
            sdStart = r.sdEachName.data();
            sd = r.sdEachName.data() + used;
        }
    };

    alignas(16) char mapped[16];
    for (; i + 16 <= name.size(); i += 16) {
        makeRoom();
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name.data() + i));
        const __m128i index = _mm_sub_epi8(text, capitalA);
        const __m128i letters = _mm_cmpeq_epi8(_mm_min_epu8(index, lastIndex), index);
        const __m128i spaces = _mm_cmpeq_epi8(text, space);
        const __m128i inHigh = _mm_cmpgt_epi8(index, fifteen);
        const __m128i digits = _mm_and_si128(
            letters, _mm_or_si128(_mm_and_si128(
                                      inHigh, _mm_shuffle_epi8(high, _mm_sub_epi8(index, sixteen))),
                                  _mm_andnot_si128(inHigh, _mm_shuffle_epi8(low, index))));
        const __m128i characters = _mm_or_si128(digits, _mm_and_si128(spaces, space));
        if (_mm_movemask_epi8(_mm_or_si128(letters, spaces)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(one + written), characters);
            written += 16;
        } else {
            _mm_store_si128(reinterpret_cast<__m128i*>(mapped), characters);
            for (const char c : mapped) {
                one[written] = c;
                written += c != 0;
            }
        }
        // Digit values, 0 for anything but a letter.
        sum = SumSixteen(_mm_and_si128(letters, _mm_sub_epi8(digits, zero)), spaces, sum,
                         [&](std::uint64_t sumAtEnd) {
                             EndOfWord(dd, sd, sdStart, sumAtLastEnd, whole, r, sumAtEnd);
                         });
    }
    for (; i < name.size(); ++i) {
        makeRoom();
        const char c = values.textOf[static_cast<unsigned char>(name[i])];
        one[written] = c;
        written += c != 0;
        if (c == ' ') {
            EndOfWord(dd, sd, sdStart, sumAtLastEnd, whole, r, sum);
        } else if (c != 0) {
            sum += static_cast<std::uint64_t>(c - '0');
        }
    }
    one[written++] = ' ';  // the end of the last word
    makeRoom();
    EndOfWord(dd, sd, sdStart, sumAtLastEnd, whole, r, sum);
    whole.Finish(r);
    r.oneToOne.resize(written);
    r.ddEachName.resize(static_cast<std::size_t>(dd - r.ddEachName.data()));
    r.sdEachName.resize(static_cast<std::size_t>(sd - sdStart));
}
#endif

// Every letter worth one digit, where the one pass above does not apply (other letter cells, or
// no SSSE3): nothing can fail, and no word total can wrap (the caller checks the length).
//
// "Each Letter Represented by a Digit" is then a text of digits and spaces, one space at the end
// of every word, whose digits add up to each word's total. So the work goes in two passes over
// blocks of the name that stay in the cache:
//  1. map every byte of the name to its digit, a space to a space, and anything else to nothing;
//  2. walk that text, add up the digits between spaces, and at each space write the word's two
//     per-word texts (and the whole-name texts, see WholeName).
// Neither pass has a branch per byte that depends on the text; the second takes 16 bytes at a
// time where the processor allows.
class OneDigitCalculation {
public:
    OneDigitCalculation(const OneDigitValues& values, NameResults& r) : values_(values), r_(r) {}

    void Run(std::string_view name) {
        // The texts are written through pointers into space that they already have, and cut to
        // length at the end: what a previous calculation left there is overwritten, so a
        // calculation that follows another of a similar name fills no memory twice.
        r_.oneToOne.resize(name.size() + 1);
        char* const one = r_.oneToOne.data();
        std::size_t written = 0;
        constexpr std::size_t Block = 16 * 1024;
        for (std::size_t start = 0; start < name.size(); start += Block) {
            written =
                MapToDigits(name.substr(start, std::min(Block, name.size() - start)), one, written);
            SumWords(one, written);
        }
        one[written++] = ' ';  // the end of the last word
        SumWords(one, written);
        whole_.Finish(r_);
        r_.oneToOne.resize(written);
        r_.ddEachName.resize(ddUsed_);
        r_.sdEachName.resize(sdUsed_);
    }

private:
    // Writes the digit of every letter of `bytes` and a space for every space, from
    // one[written]; returns the new length.
    std::size_t MapToDigits(std::string_view bytes, char* one, std::size_t written) const {
        std::size_t i = 0;
        // Eight bytes at a time: when all of them are letters or spaces (as in most names), their
        // eight characters are written at once.
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t eight = 0;
            for (std::size_t k = 0; k < 8; ++k) {
                const auto mapped = static_cast<unsigned char>(
                    values_.textOf[static_cast<unsigned char>(bytes[i + k])]);
                eight |= std::uint64_t{mapped} << (8 * k);
            }
            constexpr std::uint64_t Ones = 0x0101010101010101;
            constexpr std::uint64_t Highs = 0x8080808080808080;
            const bool hasNothing = ((eight - Ones) & ~eight & Highs) != 0;  // a zero byte
            if (!hasNothing) {
                std::memcpy(one + written, &eight, 8);  // the same bytes in memory order
                written += 8;
                continue;
            }
            for (std::size_t k = 0; k < 8; ++k) {
                const auto mapped = static_cast<char>(eight >> (8 * k));
                one[written] = mapped;
                written += mapped != 0;
            }
        }
        for (; i < bytes.size(); ++i) {
            const char mapped = values_.textOf[static_cast<unsigned char>(bytes[i])];
            one[written] = mapped;
            written += mapped != 0;
        }
        return written;
    }

    // Adds up the digits of one[summed_, end) and ends a word at every space. The running
    // state is copied into locals for the walk: stores through the text pointers could
    // otherwise change members, as far as the compiler knows, and it would reload them.
    void SumWords(const char* one, std::size_t end) {
        // At most one word per character of the text.
        char* dd = Room(r_.ddEachName, ddUsed_, 3 * (end - summed_));
        char* sd = Room(r_.sdEachName, sdUsed_, 2 * (end - summed_));
        const char* const sdStart = r_.sdEachName.data();
        std::uint64_t sum = sum_;
        std::uint64_t sumAtLastEnd = sumAtLastEnd_;
        WholeName whole = whole_;

        const auto endOfWord = [&](std::uint64_t sumAtEnd) {
            EndOfWord(dd, sd, sdStart, sumAtLastEnd, whole, r_, sumAtEnd);
        };

        std::size_t i = summed_;
#if defined(__SSE2__)
        const __m128i space = _mm_set1_epi8(' ');
        const __m128i zero = _mm_set1_epi8('0');
        for (; i + 16 <= end; i += 16) {
            const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(one + i));
            const __m128i spaces = _mm_cmpeq_epi8(text, space);
            // Digit values, 0 at spaces.
            sum = SumSixteen(_mm_andnot_si128(spaces, _mm_sub_epi8(text, zero)), spaces, sum,
                             endOfWord);
        }
#endif
        for (; i < end; ++i) {
            if (one[i] == ' ') {
                endOfWord(sum);
            } else {
                sum += static_cast<std::uint64_t>(one[i] - '0');
            }
        }
        summed_ = end;
        sum_ = sum;
        sumAtLastEnd_ = sumAtLastEnd;
        whole_ = whole;
        ddUsed_ = static_cast<std::size_t>(dd - r_.ddEachName.data());
        sdUsed_ = static_cast<std::size_t>(sd - sdStart);
    }

    const OneDigitValues& values_;
    NameResults& r_;
    WholeName whole_;
    std::size_t summed_ = 0;  // how much of the digit text the second pass has walked
    std::uint64_t sum_ = 0;   // the sum of the digits walked so far
    std::uint64_t sumAtLastEnd_ = 0;
    std::size_t ddUsed_ = 0;
    std::size_t sdUsed_ = 0;
};

// The one-digit values of the table's letters, or nothing when some letter is worth anything
// else (or its value cell does not convert).
std::optional<OneDigitValues> OneDigitValuesOf(const LetterTable& table) {
    OneDigitValues values;
    // Rows 1 to 26 holding "A" to "Z" in order make exactly the capital letters.
    values.lettersAToZ = true;
    for (int row = 1; row < LetterTable::RowCount; ++row) {
        const std::string& letter = table.Cell(0, row);
        values.lettersAToZ = values.lettersAToZ && letter.size() == 1 &&
                             letter[0] == Alphabet[static_cast<std::size_t>(row - 1)];
        if (letter.size() != 1 || letter[0] == ' ') {
            continue;
        }
        const auto byte = static_cast<unsigned char>(letter[0]);
        if (values.textOf[byte] != 0) {
            continue;  // an earlier row has this letter, and the first row wins
        }
        const std::string& value = table.Cell(1, row);
        if (value.size() != 1 || value[0] < '0' || value[0] > '9') {
            return std::nullopt;
        }
        values.textOf[byte] = value[0];
    }
    values.textOf[' '] = ' ';
    return values;
}

}  // namespace

void NameResults::Clear() {
    oneToOne.clear();
    ddEachName.clear();
    sdEachName.clear();
    ddAll.clear();
    finalDigit.clear();
}

Result<std::string> CollapseNumber(std::string_view value, std::int32_t width) {
    const auto limit = static_cast<std::size_t>(std::max<std::int32_t>(width, 1));
    std::string text(value);
    while (text.size() > limit) {
        std::int64_t sum = 0;
        for (const char c : text) {
            if (c == ' ') {
                continue;
            }
            if (c < '0' || c > '9') {
                return ConversionError{std::string(1, c)};
            }
            sum += c - '0';
        }
        text = DecimalText(sum);
    }
    return text;
}

std::optional<ConversionError> CalculateFirstLevelNumbersForName(std::string_view name,
                                                                 const LetterTable& table,
                                                                 NameResults& results) {
    // With one-digit values a word total stays below 9 times the length of the name.
    constexpr auto MaxOneDigitLength =
        static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 9);
    if (name.size() <= MaxOneDigitLength) {
        if (const auto values = OneDigitValuesOf(table)) {
            results.ddAll.clear();
            results.finalDigit.clear();
#if defined(ORVANE_SHUFFLE_LOOKUP)
            static const bool shuffles = __builtin_cpu_supports("ssse3");
            if (shuffles && values->lettersAToZ) {
                CapitalsCalculation(name, *values, results);
                return std::nullopt;
            }
#endif
            OneDigitCalculation(*values, results).Run(name);
            return std::nullopt;
        }
    }
    results.Clear();
    const Actions actions = BuildActions(table);
    return GeneralCalculation(actions, table, results).Run(name);
}

}  // namespace orvane
