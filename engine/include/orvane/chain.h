// Orvane: a reduction with its working (58 → 13 → 4), and the numbers that a reduction treats
// apart: the master numbers that it keeps and the karmic debts that it marks.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "orvane/bounds.h"

namespace orvane {

// Numbers that a reduction keeps as they are (unless told to reduce them too).
inline constexpr std::array<std::int64_t, 3> MasterNumbers{11, 22, 33};
// Numbers flagged as karmic debt wherever they appear in a reduction.
inline constexpr std::array<std::int64_t, 4> KarmicDebtNumbers{13, 14, 16, 19};

// A reduction with its working: the number first, then each sum of digits, the value last
// (58, 13, 4); a single element when there is nothing to reduce (7). Never more than four: the
// digits of a 64-bit number add up to 171 at most, those of 171 or less to 18 at most, and
// those of 18 or less to a single digit. So a chain needs no memory of its own, which matters
// when a million people are profiled.
class Chain {
public:
    static constexpr std::size_t Capacity = 4;
    using value_type = std::int64_t;
    using const_iterator = const std::int64_t*;
    using iterator = const_iterator;

    Chain() = default;
    Chain(std::initializer_list<std::int64_t> numbers) {
        for (const std::int64_t n : numbers) {
            push_back(n);
        }
    }

    void push_back(std::int64_t n) {
        CheckBound(size_ < Capacity, "a chain holds four numbers at most");
        numbers_[size_++] = n;
    }
    std::size_t size() const { return size_; }
    std::int64_t operator[](std::size_t i) const {
        CheckBound(i < size_, "a number of a chain is one it holds");
        return numbers_[i];
    }
    std::int64_t back() const {
        CheckBound(size_ > 0, "the last number of a chain that holds one");
        return numbers_[size_ - 1];
    }
    const_iterator begin() const { return numbers_.data(); }
    const_iterator end() const { return numbers_.data() + size_; }

    friend bool operator==(const Chain& a, const Chain& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<std::int64_t, Capacity> numbers_{};
    std::size_t size_ = 0;
};

// A chain as orvane-cli and every working write it, "58 → 13 → 4", after what `text` holds:
// a reading worked out again for each of a million names keeps its texts' memory.
void AppendChainText(std::string& text, const Chain& chain);
inline std::string ChainText(const Chain& chain) {
    std::string text;
    AppendChainText(text, chain);
    return text;
}

// While n is above 9 and not a master number (or masters are not kept), n becomes the sum of
// its decimal digits. n >= 0.
Chain Reduce(std::int64_t n, bool keepMasters);

constexpr bool IsMasterNumber(std::int64_t n) {
    return std::find(MasterNumbers.begin(), MasterNumbers.end(), n) != MasterNumbers.end();
}

// The karmic debt number in a chain, if any. A chain holds one at most: each of them is followed
// by its digit sum (4, 5, 7 or 10), and so none can follow another.
inline std::optional<std::int64_t> KarmicDebtIn(const Chain& chain) {
    for (const std::int64_t n : chain) {
        if (n >= KarmicDebtNumbers.front() && n <= KarmicDebtNumbers.back() &&
            std::find(KarmicDebtNumbers.begin(), KarmicDebtNumbers.end(), n) !=
                KarmicDebtNumbers.end()) {
            return n;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
