/*
 * Reduces numbers by repeated digit sums, keeping each step, and joins the steps with arrows.
 */
#include "orvane/chain.h"

#include <cassert>

#include "orvane/digit_sum.h"

namespace orvane {

void AppendChainText(std::string& text, const Chain& chain) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) {
            text += " \u2192 ";
        }
        text += std::to_string(chain[i]);
    }
}

Chain Reduce(std::int64_t n, bool keepMasters) {
    assert(n >= 0);
    Chain chain{n};
    // Without keepMasters, 29 gives 29, 11, 2; a single digit stays alone.
    while (n > 9 && !(keepMasters && IsMasterNumber(n))) {
        n = DigitSum(n);
        chain.push_back(n);
    }
    return chain;
}

}  // namespace orvane
