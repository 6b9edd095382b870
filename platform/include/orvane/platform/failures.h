// Orvane: how the operating system's failures are reported. Every call of this library answers
// with its result or with the code for what failed, as a value: no caller reads errno or
// Windows' last error itself.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvane::platform {

// A failure's code from the operating system's own calls, never 0: on Windows its own error
// code (what GetLastError reports, where 5 is "access denied"), elsewhere errno's value. The
// calls on paths and devices answer with one, and only these codes have words here.
enum class SystemError : int {};

// A failure's code from the C runtime's calls on descriptors (the standard streams), never 0:
// errno's value, on Windows too, where its numbers are not Windows' own (there 5 is EIO, an
// I/O error). The C library has its words (std::strerror).
enum class Errno : int {};

// The failures that are named in words; every other one is given by its code.
enum class Problem { FileNotFound, InvalidFilename, TooManyOpenFiles, AccessDenied };

// Which named failure a code is, if any. On Windows each has one code of Windows' own (2, 3, 4
// and 5, in the order above); elsewhere errno's values are grouped by meaning (a missing folder
// is "file not found", a read-only place "access denied").
std::optional<Problem> ProblemOf(SystemError code);
// The code of a named failure, for the failures found before any system call (an empty name, a
// file marked read-only).
SystemError CodeOf(Problem problem);
// A failure in words: "File not found", "Invalid filename", "Too many open files" and "File
// access denied" for the named ones, "I/O error N" for any other code N.
std::string FailureText(SystemError code);

// The code of a general write failure: EIO, or Windows' ERROR_WRITE_FAULT.
SystemError WriteFault();

// Runs `call`, which tells of a failure only by answering false and leaves the system's code
// behind as the system's own calls do (Qt's file calls): nothing when it succeeded, else that
// code, or the code of a general write failure when it left none (the call found the failure
// by itself).
std::optional<SystemError> FailureOf(const std::function<bool()>& call);

}  // namespace orvane::platform
