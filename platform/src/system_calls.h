// Orvane: what this library's own files share. Its callers get the codes as values instead.
#pragma once

#include "orvane/platform/failures.h"

namespace orvane::platform {

// Forgets the code of the last failed system call, so that a failure which leaves none can be
// told apart.
void ClearLastError();
// The code that the last failed system call left (errno, or Windows' last error), or
// WriteFault() when it left none.
SystemError LastError();

#if !defined(_WIN32)
// Here the system's own calls leave their codes in errno, as the C runtime's do.
constexpr SystemError SystemErrorOf(Errno code) {
    return SystemError{static_cast<int>(code)};
}
#endif

}  // namespace orvane::platform
