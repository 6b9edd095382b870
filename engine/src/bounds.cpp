/*
 * Writes the broken condition to stderr and aborts, never returning.
 */
#include "orvane/bounds.h"

#include <cstdio>
#include <cstdlib>

namespace orvane {

void BoundBroken(const char* what) {
    std::fprintf(stderr, "Orvane: out of bounds: %s\n", what);
    std::abort();
}

}  // namespace orvane
