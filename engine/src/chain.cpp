#include "orvane/chain.h"

#include <cassert>

#include "orvane/digit_sum.h"

namespace orvane {

Chain Reduce(std::int64_t n, bool keepMasters) {
    assert(n >= 0);
    Chain chain{n};
    while (n > 9 && !(keepMasters && IsMasterNumber(n))) {
        n = DigitSum(n);
        chain.push_back(n);
    }
    return chain;
}

}  // namespace orvane
