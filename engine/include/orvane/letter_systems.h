// Orvane: the letter-value systems, one row each.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orvane {

struct LetterSystem {
    std::string_view id;       // how the command line names it
    std::string_view caption;  // how the window's system choice shows it
    std::string_view values;   // the values of A to Z in alphabetical order, one digit each
};

// Every system that Orvane offers. A system is known everywhere by its position here: the
// window's system choice lists them in this order (its first item is the one it starts with),
// and the command line's default is the first row.
inline constexpr std::array LetterSystems{
    LetterSystem{"chaldean", "Chaldean", "12345835112345781234666517"},
    LetterSystem{"pythagorean", "Pythagorean", "12345678912345678912345678"},
};

// The position of the system with this id in LetterSystems.
constexpr std::optional<std::size_t> FindLetterSystem(std::string_view id) {
    for (std::size_t i = 0; i < LetterSystems.size(); ++i) {
        if (LetterSystems[i].id == id) {
            return i;
        }
    }
    return std::nullopt;
}

inline constexpr std::size_t Chaldean = *FindLetterSystem("chaldean");
inline constexpr std::size_t Pythagorean = *FindLetterSystem("pythagorean");

namespace detail {
constexpr bool WellFormed(const LetterSystem& system) {
    if (system.id.empty() || system.caption.empty() || system.values.size() != 26) {
        return false;
    }
    for (const char value : system.values) {
        if (value < '1' || value > '9') {
            return false;
        }
    }
    return true;
}
}  // namespace detail

static_assert(
    [] {
        for (const LetterSystem& system : LetterSystems) {
            if (!detail::WellFormed(system)) {
                return false;
            }
        }
        return true;
    }(),
    "every letter system has an id, a caption and a one-digit value for each of A to Z");

}  // namespace orvane
