#include "byte_streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform.h"

namespace orvane::cli {

std::optional<std::size_t> FileInput::ReadSome(char* buffer, std::size_t size) {
    for (;;) {
        const long count = ReadDescriptor(descriptor_, buffer, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            error_ = errno;
            return std::nullopt;
        }
    }
}

std::string FileInput::FailureText() const {
    return std::strerror(error_);
}

bool FileOutput::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const long count = WriteDescriptor(descriptor_, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error_ = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::string FileOutput::FailureText() const {
    // A closed pipe means that the reader has all it wanted.
    return error_ == EPIPE ? std::string() : std::strerror(error_);
}

std::optional<std::size_t> TextInput::ReadSome(char* buffer, std::size_t size) {
    const std::size_t count = std::min({size, step_, rest_.size()});
    std::copy_n(rest_.data(), count, buffer);
    rest_.remove_prefix(count);
    return count;
}

}  // namespace orvane::cli
