#include "orvane/name_reduction.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <iterator>
#include <string>

#include "orvane/bounds.h"
#include "orvane/digit_sum.h"

namespace orvane {

namespace {

// Repeated digit sum of n >= 0 until it is below `limit`: what CollapseNumber does to the
// decimal text of n, worked out on the number.
constexpr std::int64_t ReduceBelow(std::int64_t n, std::int64_t limit) {
    while (n >= limit) {
        n = DigitSum(n);
    }
    return n;
}

// A total below 100 as the per-word texts and the whole-name results write it: its own one or
// two digits, and the single digit it reduces to.
struct SmallTotal {
    std::array<char, 2> text{};  // the first `length` characters count
    std::uint8_t length = 0;
    char digit = '0';
};

// Every total below 100, reduced once by the rule above: most word totals and most sums of a
// name's single digits are below 100, and a look-up decides nothing per word that the processor
// could guess wrong.
constexpr std::array<SmallTotal, 100> SmallTotals = [] {
    std::array<SmallTotal, 100> totals{};
    for (int n = 0; n < 100; ++n) {
        SmallTotal& total = totals[static_cast<std::size_t>(n)];
        total.length = n >= 10 ? 2 : 1;
        total.text = {static_cast<char>('0' + (n >= 10 ? n / 10 : n)),
                      static_cast<char>('0' + n % 10)};
        total.digit = static_cast<char>('0' + ReduceBelow(n, 10));
    }
    return totals;
}();

// "Double Digit for All Names" and "Single Digit Final" are reductions of the whole "Single
// Digit Each Name" text as each end of word leaves it; they depend only on that text's length
// and the sum of its digits. The text only grows, by spaces and digits, so the results that the
// last end of word leaves are worked out once, at the end:
// - while the text is at most two characters long, it reduces to itself, spaces included (it
//   starts with a space, so it is never "0"), and to its last character: " " stays " ", " 7"
//   gives "7", and "  " gives "0", which leaves the " " before it;
// - a longer text whose digits add up to 0 (all spaces) gives "0" both ways, which leaves the
//   results before it;
// - once the text is longer and its digits add up to more than 0, it stays so, and the results
//   follow from the sum alone.
class WholeName {
public:
    void AddDigit(int digit) { sdSum_ += digit; }
    bool Settled() const { return settled_; }

    // Steps after each end of word, with the length of the "Single Digit Each Name" text then.
    void AfterEndOfWord(std::size_t sdLength) {
        if (sdLength <= 2) {
            shortLength_ = sdLength;
        } else if (sdSum_ > 0) {
            settled_ = true;
        }
    }

    // Writes the two results as the last end of word left them, from the "Single Digit Each
    // Name" text (of which only the start matters when the results are not settled).
    void Finish(std::string_view sdEachName, NameResults& r) const {
        if (settled_) {
            const SmallTotal& ddAll =
                SmallTotals[static_cast<std::size_t>(ReduceBelow(sdSum_, 100))];
            r.ddAll.assign(ddAll.text.data(), ddAll.length);
            r.finalDigit.assign(1, ddAll.digit);
        } else if (shortLength_ > 0) {
            const std::string_view text = sdEachName.substr(0, shortLength_);
            r.ddAll.assign(text);
            r.finalDigit.assign(1, text.back());
        }
    }

private:
    std::int64_t sdSum_ = 0;
    std::size_t shortLength_ = 0;  // 0 before the first end of word
    bool settled_ = false;
};

// A result text written through a pointer into room made ahead, and cut to what was written when
// it goes out of scope: appending to the string itself would check its capacity and store its
// new length at every character. The text's earlier characters are overwritten, not cleared
// first, so that a calculation that follows another of a similar name fills no memory twice.
// Each run of writes goes into room that real code made (MakeRoom) or checked (RoomFor) just
// before, in every build; the writes themselves only assert that they stay in it, so that a
// character costs no more than its store.
class TextOut {
public:
    TextOut(std::string& text, std::size_t room) : text_(text) {
        text.resize(std::max(text.size(), room));
        at_ = text.data();
        end_ = at_ + text.size();
    }
    ~TextOut() { text_.resize(static_cast<std::size_t>(at_ - text_.data())); }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    // Makes room for at least `count` more characters.
    void MakeRoom(std::size_t count) {
        if (static_cast<std::size_t>(end_ - at_) < count) {
            // By half at least, so that growing costs constant time per character.
            const auto used = static_cast<std::size_t>(at_ - text_.data());
            text_.resize(std::max(used + count, text_.size() + text_.size() / 2));
            at_ = text_.data() + used;
            end_ = text_.data() + text_.size();
        }
    }

    // Where the next `count` characters go, in room made ahead: checked, for the writes that
    // follow, through this pointer and Put.
    char* RoomFor(std::size_t count) const {
        CheckBound(HasRoom(count), "a name result is written into the room made for it");
        return at_;
    }
    // Where the writes through that pointer stopped.
    void MoveTo(char* at) {
        assert(at >= at_ && at <= end_);
        at_ = at;
    }

    // Writing, into room already made.
    void Put(char c) {
        assert(HasRoom(1));
        *at_++ = c;
    }
    // Both characters are written and the first `count` (1 or 2) kept, without a branch on it.
    void PutUpToTwo(const std::array<char, 2>& chars, std::size_t count) {
        assert(count <= 2 && HasRoom(2));
        at_[0] = chars[0];
        at_[1] = chars[1];
        at_ += count;
    }
    void Put(const char* chars, std::size_t count) {
        assert(HasRoom(count));
        at_ = std::copy(chars, chars + count, at_);
    }

    std::string_view Written() const {
        return {text_.data(), static_cast<std::size_t>(at_ - text_.data())};
    }

private:
    bool HasRoom(std::size_t count) const { return count <= static_cast<std::size_t>(end_ - at_); }

    std::string& text_;
    char* at_;
    char* end_;
};

}  // namespace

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
        text = std::to_string(sum);
    }
    return text;
}

std::optional<ConversionError> CalculateFirstLevelNumbersForName(std::string_view name,
                                                                 const LetterTable& table,
                                                                 NameResults& results) {
    // "Each Letter Represented by a Digit" always has room for one character for each byte of
    // the name still to come and one for the last end of word: a space or a letter worth one
    // digit writes one character, any other byte nothing, and only a letter whose value takes
    // more characters needs more room, which it makes. The per-word texts take at most three
    // and two characters a word; room is made at each end of word, starting with what words of
    // about six bytes need, as in most names.
    TextOut one(results.oneToOne, name.size() + 1);
    TextOut dd(results.ddEachName, name.size() / 2 + 3);
    TextOut sd(results.sdEachName, name.size() / 3 + 2);
    results.ddAll.clear();
    results.finalDigit.clear();
    WholeName whole;

    const std::array<NameByte, 256>& bytes = table.NameBytes();
    const char* at = name.data();
    const char* const nameEnd = at + name.size();
    std::uint32_t total = 0;  // of the word, wrapping around as a 32-bit integer would
    std::optional<ConversionError> error;
    for (;;) {
        // Letters worth one digit, up to any other byte that does something or the end of the
        // name. The loop calls nothing and writes nothing but the text, so that the compiler can
        // keep its state in registers. It writes one character a byte at most, and the end of
        // the word one more.
        char* out = one.RoomFor(static_cast<std::size_t>(nameEnd - at) + 1);
        std::uint32_t sum = 0;
        for (; at != nameEnd; ++at) {
            const NameByte& byte = bytes[static_cast<unsigned char>(*at)];
            if (byte.kind == NameByte::Digit) {
                *out++ = static_cast<char>('0' + byte.value);
                sum += static_cast<std::uint32_t>(byte.value);
            } else if (byte.kind != NameByte::Nothing) {
                break;
            }
        }
        one.MoveTo(out);
        total += sum;
        if (at != nameEnd) {
            const NameByte& byte = bytes[static_cast<unsigned char>(*at)];
            if (byte.kind == NameByte::Number) {
                char text[11];  // "-2147483648"
                const std::size_t length = static_cast<std::size_t>(
                    std::to_chars(text, std::end(text), byte.value).ptr - text);
                one.MakeRoom(length + static_cast<std::size_t>(nameEnd - at));
                one.Put(text, length);
                total += static_cast<std::uint32_t>(byte.value);
                ++at;
                continue;  // the same word goes on
            }
            if (byte.kind == NameByte::BadValue) {
                error = ConversionError{table.Cell(1, byte.row)};
                break;
            }
        }

        // The end of the word: a space in each per-word text, then the word total reduced to at
        // most two digits and to one, each left out when it is 0.
        one.Put(' ');
        dd.MakeRoom(3);
        dd.Put(' ');
        sd.MakeRoom(2);
        sd.Put(' ');
        const auto wordTotal = static_cast<std::int32_t>(total);
        total = 0;
        if (wordTotal < 0) {
            // The reductions work on the decimal text, whose "-" is no digit. "-1" to "-9" are
            // short enough to stand for two digits unchanged; every reduction that must add up
            // the characters fails at the "-", which comes first.
            if (wordTotal >= -9) {
                dd.Put('-');
                dd.Put(static_cast<char>('0' - wordTotal));
            }
            error = ConversionError{"-"};
            break;
        }
        if (wordTotal > 0) {
            const SmallTotal& reduced =
                SmallTotals[static_cast<std::size_t>(ReduceBelow(wordTotal, 100))];
            dd.PutUpToTwo(reduced.text, reduced.length);
            sd.Put(reduced.digit);
            whole.AddDigit(reduced.digit - '0');
        }
        if (!whole.Settled()) {
            whole.AfterEndOfWord(sd.Written().size());
        }

        if (at == nameEnd) {
            break;
        }
        ++at;  // past the space
    }
    whole.Finish(sd.Written(), results);
    return error;
}

}  // namespace orvane
