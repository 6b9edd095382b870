// Orvane: the bounds that guard memory, checked in every build. An assert is left out of
// release builds; a bound that keeps an index or a write inside its memory never is.
#pragma once

namespace orvane {

// Stops the program, naming the bound that was broken (`what`). No input gets there, only a
// mistake in the code, and going on would read or write memory that is not there.
[[noreturn]] void BoundBroken(const char* what);

// `within` is whether an index or a write stays inside its memory; `what` names the bound.
inline void CheckBound(bool within, const char* what) {
    if (!within) [[unlikely]] {
        BoundBroken(what);
    }
}

}  // namespace orvane
