// Orvane: what this library's own files share. Its callers get the codes as values instead.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "orvane/platform/failures.h"
#include "orvane/platform/streams.h"

namespace orvane::platform {

// Forgets the code of the last failed system call, so that a failure which leaves none can be
// told apart.
void ClearLastError();
// The code that the last failed system call left (errno, or Windows' last error), or
// WriteFault() when it left none.
ErrorCode LastError();
// The code of a general write failure: EIO, or Windows' ERROR_WRITE_FAULT.
ErrorCode WriteFault();

// The one loop under every write of whole texts: hands `writeSome` what is left of `bytes` until
// all of it is written. `writeSome` writes a first part of what it is given and answers how many
// bytes, or the code of its failure. A short write is followed by one of the rest, as is a write
// that a signal interrupted before it wrote anything (EINTR; on Windows nothing is interrupted
// so). A write that takes nothing without naming a failure fails with `nothingWritten`. Answers
// nothing when all was written, else the code of the failure.
std::optional<ErrorCode> WriteAll(std::string_view bytes,
                                  const std::function<Transfer(std::string_view)>& writeSome,
                                  ErrorCode nothingWritten);

}  // namespace orvane::platform
