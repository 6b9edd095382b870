#include "line_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace orvane::cli {

LineReader::LineReader(Input& input, std::function<void()> beforeWaiting, std::size_t blockSize)
    : input_(input),
      beforeWaiting_(std::move(beforeWaiting)),
      blockSize_(std::max<std::size_t>(blockSize, 1)),
      capacity_(blockSize_),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

std::optional<std::string_view> LineReader::Next() {
    for (;;) {
        char* const start = buffer_.get() + start_;
        const std::size_t held = end_ - start_;
        if (auto* lf = static_cast<char*>(std::memchr(start + scanned_, '\n', held - scanned_))) {
            std::size_t length = static_cast<std::size_t>(lf - start);
            start_ += length + 1;
            scanned_ = 0;
            if (length > 0 && start[length - 1] == '\r') {
                --length;
            }
            return std::string_view(start, length);
        }
        scanned_ = held;
        if (atEnd_ || !ReadMore()) {
            break;
        }
    }
    // The last line, without a line end; a line cut short by a failed read is no line.
    if (failed_ || start_ == end_) {
        return std::nullopt;
    }
    char* const start = buffer_.get() + start_;
    const std::size_t length = end_ - start_;
    start_ = end_;
    scanned_ = 0;
    return std::string_view(start, length - (start[length - 1] == '\r' ? 1 : 0));
}

bool LineReader::ReadMore() {
    if (failed_) {
        return false;
    }
    const std::size_t held = end_ - start_;
    if (end_ == capacity_) {
        if (held == capacity_) {
            // One line fills the buffer: twice the room, so that a long line costs linear time.
            // Fresh memory is left unwritten until read into, so only what the line holds counts.
            auto larger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
            std::memcpy(larger.get(), buffer_.get(), held);
            buffer_ = std::move(larger);
            capacity_ *= 2;
        } else {
            std::memmove(buffer_.get(), buffer_.get() + start_, held);
        }
        start_ = 0;
        end_ = held;
    }
    if (beforeWaiting_) {
        beforeWaiting_();
    }
    const auto count = input_.ReadSome(buffer_.get() + end_, capacity_ - end_);
    if (!count) {
        failed_ = true;
        atEnd_ = true;
        return false;
    }
    if (*count == 0) {
        atEnd_ = true;
        return false;
    }
    end_ += *count;
    return true;
}

}  // namespace orvane::cli
