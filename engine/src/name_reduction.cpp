#include "orvane/name_reduction.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace orvane {

namespace {

std::int64_t DigitSumOf(std::int64_t n) {
    std::int64_t sum = 0;
    for (; n > 0; n /= 10) {
        sum += n % 10;
    }
    return sum;
}

// Repeated digit sum of n >= 0 until it is below `limit` (100: at most two digits; 10: one).
std::int64_t ReduceBelow(std::int64_t n, std::int64_t limit) {
    while (n >= limit) {
        n = DigitSumOf(n);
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
            // starts with a space, so it is never "0".
            r.ddAll.assign(sdEachName);
            const auto finalDigit = CollapseNumber(r.ddAll, 1);  // spaces and digits only
            if (finalDigit.value() != "0") {
                r.finalDigit = finalDigit.value();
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

// Letter values for the usual case, where every letter that the table knows is worth one digit.
struct OneDigitValues {
    std::array<char, 256> textOf{};           // digit to write, ' ' for the space, 0 for nothing
    std::array<std::uint8_t, 256> valueOf{};  // value to add
};

// The usual case: nothing can fail, and no word total can wrap (the caller checks the length).
// Two passes, without a branch per byte or per word that depends on the text:
//  1. over the name: write "Each Letter Represented by a Digit" and the total of every word;
//  2. over the word totals: write the two per-word texts.
// The two whole-name texts follow from the per-word digits (see WholeName).
void OneDigitCalculation(std::string_view name, const OneDigitValues& values, NameResults& r) {
    // One total per word, at most one word per byte and one more; only the entries of words
    // that the name has are ever written, so a large allocation costs only what it uses.
    const auto totals = std::make_unique_for_overwrite<std::uint32_t[]>(name.size() + 1);
    r.oneToOne.resize(name.size() + 1);
    char* one = r.oneToOne.data();
    std::size_t word = 0;
    std::uint32_t total = 0;
    totals[0] = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const char text = values.textOf[byte];
        *one = text;
        one += text != 0;
        const bool space = byte == ' ';
        word += space;
        total = space ? 0 : total + values.valueOf[byte];
        totals[word] = total;
    }
    *one++ = ' ';
    r.oneToOne.resize(static_cast<std::size_t>(one - r.oneToOne.data()));

    const std::size_t words = word + 1;
    r.ddEachName.resize(3 * words);  // a space and at most two digits per word
    r.sdEachName.resize(2 * words);  // a space and at most one digit per word
    char* const ddStart = r.ddEachName.data();
    char* const sdStart = r.sdEachName.data();
    char* dd = ddStart;
    char* sd = sdStart;
    WholeName whole;
    const auto endOfWord = [&dd, &sd, &whole](std::uint32_t wordTotal) {
        const SmallTotal& s =
            SmallTotals[wordTotal < 100 ? wordTotal
                                        : static_cast<std::size_t>(ReduceBelow(wordTotal, 100))];
        dd[0] = ' ';
        dd[1] = s.tens;
        dd[2] = s.ones;
        dd += 1 + s.twoDigitLength;
        sd[0] = ' ';
        sd[1] = static_cast<char>('0' + s.oneDigit);
        sd += 1 + (s.oneDigit != 0);
        whole.AddDigit(s.oneDigit);
    };
    std::size_t w = 0;
    for (; w < words && !whole.Settled(); ++w) {
        endOfWord(totals[w]);
        whole.AfterEndOfWord(std::string_view(sdStart, static_cast<std::size_t>(sd - sdStart)), r);
    }
    for (; w < words; ++w) {
        endOfWord(totals[w]);
    }
    whole.Finish(r);
    r.ddEachName.resize(static_cast<std::size_t>(dd - ddStart));
    r.sdEachName.resize(static_cast<std::size_t>(sd - sdStart));
}

// The one-digit values of the table's letters, or nothing when some letter is worth anything
// else (or its value cell does not convert).
std::optional<OneDigitValues> OneDigitValuesOf(const LetterTable& table) {
    OneDigitValues values;
    std::array<bool, 256> matched{};
    for (int row = 1; row < LetterTable::RowCount; ++row) {
        const std::string& letter = table.Cell(0, row);
        if (letter.size() != 1 || letter[0] == ' ') {
            continue;
        }
        const auto byte = static_cast<unsigned char>(letter[0]);
        if (matched[byte]) {
            continue;
        }
        matched[byte] = true;
        const std::string& value = table.Cell(1, row);
        if (value.size() != 1 || value[0] < '0' || value[0] > '9') {
            return std::nullopt;
        }
        values.textOf[byte] = value[0];
        values.valueOf[byte] = static_cast<std::uint8_t>(value[0] - '0');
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
    results.Clear();
    // With one-digit values a word total stays below 9 times the length of the name.
    constexpr auto MaxOneDigitLength =
        static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 9);
    if (name.size() <= MaxOneDigitLength) {
        if (const auto values = OneDigitValuesOf(table)) {
            OneDigitCalculation(name, *values, results);
            return std::nullopt;
        }
    }
    const Actions actions = BuildActions(table);
    return GeneralCalculation(actions, table, results).Run(name);
}

}  // namespace orvane
