// Orvane: the command-line companion's output, gathered in one buffer and written in blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "byte_streams.h"

namespace orvane::cli {

// Collects output and writes it whenever the buffer is full, and when asked to. A text too
// large for the buffer goes straight to the output, so that memory stays the buffer's, however
// long the lines. After a failed write everything more is dropped: Failed() says so, and the
// commands stop.
class OutputBuffer {
public:
    static constexpr std::size_t DefaultCapacity = 64 * 1024;

    explicit OutputBuffer(Output& output, std::size_t capacity = DefaultCapacity);

    // Inline, so that appending a literal, as most appends are, copies a known number of bytes.
    void Append(std::string_view bytes) {
        if (bytes.size() <= capacity_ - size_) [[likely]] {
            std::memcpy(buffer_.get() + size_, bytes.data(), bytes.size());
            size_ += bytes.size();
        } else {
            AppendPastTheEnd(bytes);
        }
    }
    void Append(char c) {
        if (size_ == capacity_) {
            Flush();
        }
        buffer_[size_++] = c;
    }
    // Numbers below 100, most of those the commands write, without a call.
    void AppendDecimal(std::int64_t n) {
        if (n >= 0 && n < 10) {
            Append(static_cast<char>('0' + n));
        } else if (n >= 10 && n < 100) {
            Append(static_cast<char>('0' + n / 10));
            Append(static_cast<char>('0' + n % 10));
        } else {
            AppendLargerDecimal(n);
        }
    }

    // `text` as the inside of a JSON string: '"', '\' and the control characters escaped as
    // the shortest JSON escape ("\n", "\u001f"), well-formed UTF-8 as it is, and each ill-formed
    // sequence replaced with one U+FFFD (IllFormedLength), so that every line is valid JSON.
    void AppendJsonText(std::string_view text);
    // A JSON string of `text`: AppendJsonText between quotes.
    void AppendJsonString(std::string_view text);

    // Room made ahead for a run of small pieces whose total length is known to be at most
    // `bytes` (at most the buffer's capacity), written through a pointer that the compiler can
    // keep in a register: Append must store the buffer's size after every piece, since any byte
    // it writes could be that size. Commit takes the pieces in.
    class Room {
    public:
        void Put(std::string_view bytes) {
            std::memcpy(at_, bytes.data(), bytes.size());
            at_ += bytes.size();
        }
        void Put(char c) { *at_++ = c; }
        void PutDecimal(std::int64_t n) {
            if (n >= 0 && n < 100) {  // most numbers: without a call
                *at_ = static_cast<char>('0' + n / 10);
                at_ += n >= 10;
                *at_++ = static_cast<char>('0' + n % 10);
            } else {
                PutLargerDecimal(n);
            }
        }

    private:
        friend class OutputBuffer;
        explicit Room(char* at) : at_(at) {}
        void PutLargerDecimal(std::int64_t n);
        char* at_;
    };
    Room MakeRoom(std::size_t bytes);
    void Commit(const Room& room);

    // Writes out what is held. False once any write has failed.
    bool Flush();
    bool Failed() const { return failed_; }

private:
    void AppendPastTheEnd(std::string_view bytes);
    void AppendLargerDecimal(std::int64_t n);

    Output& output_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    bool failed_ = false;
};

}  // namespace orvane::cli
