/*
 * Breaks the system's current time down into local calendar fields, shifting tm's year and month
 * to ordinary numbering.
 */
#include "orvane/platform/clock.h"

#include <ctime>

namespace orvane::platform {

LocalDay Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace orvane::platform
