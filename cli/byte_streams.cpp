/*
 * Reads and writes bytes through platform descriptors, and hands out text held in memory through
 * the same Input interface. The file classes keep the error of the last failed call, which
 * FailureText puts into words; a later success does not clear it, so the text means something only
 * right after a failure.
 */
#include "byte_streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "orvane/platform/streams.h"

namespace orvane::cli {

std::optional<std::size_t> FileInput::ReadSome(char* buffer, std::size_t size) {
    const platform::Transfer<platform::Errno> read = platform::ReadSome(descriptor_, buffer, size);
    if (read.error != platform::Errno{}) {
        error_ = read.error;
        return std::nullopt;
    }
    return read.count;
}

std::string FileInput::FailureText() const {
    return std::strerror(static_cast<int>(error_));
}

bool FileOutput::Write(std::string_view bytes) {
    if (const auto code = platform::WriteAll(descriptor_, bytes)) {
        error_ = *code;
        return false;
    }
    return true;
}

std::string FileOutput::FailureText() const {
    // A closed pipe means that the reader has all it wanted.
    return error_ == platform::Errno{EPIPE} ? std::string()
                                            : std::strerror(static_cast<int>(error_));
}

std::optional<std::size_t> TextInput::ReadSome(char* buffer, std::size_t size) {
    // With step 4 and 10 bytes left, calls for 100 bytes give 4, 4, 2 and then 0, the end of the
    // input.
    const std::size_t count = std::min({size, step_, rest_.size()});
    std::copy_n(rest_.data(), count, buffer);
    rest_.remove_prefix(count);
    return count;
}

}  // namespace orvane::cli
