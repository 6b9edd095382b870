// Orvane: how the operating system's failures are reported. Every call of this library answers
// with its result or with the system's code for what failed, as a value: no caller reads errno or
// Windows' last error itself.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvane::platform {

// The system's code for a failure, never 0: errno's value on POSIX systems. On Windows the calls
// on paths and devices give Windows' own error code (what GetLastError reports), the calls on the
// C runtime's descriptors (the standard streams) its errno value.
using ErrorCode = int;

// The failures that are named in words; every other one is given by its code.
enum class Problem { FileNotFound, InvalidFilename, TooManyOpenFiles, AccessDenied };

// Which named failure a code is, if any. On Windows each has one code of Windows' own (2, 3, 4
// and 5, in the order above); elsewhere errno's values are grouped by meaning (a missing folder
// is "file not found", a read-only place "access denied").
std::optional<Problem> ProblemOf(ErrorCode code);
// The code of a named failure, for the failures found before any system call (an empty name, a
// file marked read-only).
ErrorCode CodeOf(Problem problem);
// A failure in words: "File not found", "Invalid filename", "Too many open files" and "File
// access denied" for the named ones, "I/O error N" for any other code N.
std::string FailureText(ErrorCode code);

// The code of a general write failure: EIO, or Windows' ERROR_WRITE_FAULT.
ErrorCode WriteFault();

// Runs `call`, which tells of a failure only by answering false and leaves the system's code
// behind as the system's own calls do (Qt's file calls): nothing when it succeeded, else that
// code, or the code of a general write failure when it left none (the call found the failure
// by itself).
std::optional<ErrorCode> FailureOf(const std::function<bool()>& call);

}  // namespace orvane::platform
