// Orvane: the day it is where the user is.
#pragma once

namespace orvane::platform {

struct LocalDay {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};

// Today in the user's time zone, as the system's clock and zone give it.
LocalDay Today();

}  // namespace orvane::platform
