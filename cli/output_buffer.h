// Orvane: the command-line companion's output, gathered in one buffer and written in blocks.
#pragma once

#include <array>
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

    // The rest of the buffer, for a run of many small pieces: written through a pointer that the
    // compiler keeps in a register, with its end beside it, where Append must load and store the
    // buffer's size around every piece (any byte it writes could be that size). Every piece is
    // checked against the end; one that does not fit goes through Append, which makes room.
    // Commit takes the pieces in; nothing else may be appended to the buffer in between.
    class Room {
    public:
        void Put(std::string_view bytes) {
            if (bytes.size() > static_cast<std::size_t>(end_ - at_)) [[unlikely]] {
                Reopen(owner_->AppendAt(at_, bytes));
                return;
            }
            std::memcpy(at_, bytes.data(), bytes.size());
            at_ += bytes.size();
        }
        void Put(char c) { Put(std::string_view(&c, 1)); }
        // Numbers below 10,000, as all but the sums of long names are, without a call.
        void PutDecimal(std::int64_t n) {
            if (n >= 0 && n < 10'000 && end_ - at_ >= 4) [[likely]] {
                if (n >= 100) {
                    PutDigits(n / 100);
                    std::memcpy(at_, DecimalPairs.data() + static_cast<std::size_t>(2 * (n % 100)),
                                2);
                    at_ += 2;
                } else {
                    PutDigits(n);
                }
            } else {
                Reopen(owner_->AppendDecimalAt(at_, n));
            }
        }
        // A JSON string of `text` (AppendJsonString).
        void PutJsonString(std::string_view text) { Reopen(owner_->AppendJsonStringAt(at_, text)); }

    private:
        friend class OutputBuffer;
        // "00" to "99" one after the other, and a byte more, so that two bytes can be copied from
        // any digit.
        static constexpr std::array<char, 201> DecimalPairs = [] {
            std::array<char, 201> pairs{};
            for (std::size_t n = 0; n < 100; ++n) {
                pairs[2 * n] = static_cast<char>('0' + n / 10);
                pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
            }
            return pairs;
        }();
        // n below 100, with room for two bytes. Two bytes are copied either way: a number below
        // 10 takes the second digit of its pair and the byte after it, which the next piece
        // writes over.
        void PutDigits(std::int64_t n) {
            std::memcpy(at_, DecimalPairs.data() + static_cast<std::size_t>(2 * n + (n < 10)), 2);
            at_ += 1 + (n >= 10);
        }

        Room(OutputBuffer* owner, char* at, char* end) : owner_(owner), at_(at), end_(end) {}
        void Reopen(const Room& room) { *this = room; }
        OutputBuffer* owner_;
        char* at_;
        char* end_;
    };
    Room MakeRoom() { return Room(this, buffer_.get() + size_, buffer_.get() + capacity_); }
    void Commit(const Room& room) { size_ = static_cast<std::size_t>(room.at_ - buffer_.get()); }

    // Writes out what is held. False once any write has failed.
    bool Flush();
    bool Failed() const { return failed_; }

private:
    // The ways a Room appends what does not fit: its pieces taken in up to `at`, then appended,
    // then the rest of the buffer again. They take and give values, so that no Room's address
    // ever leaves the function that writes through it.
    Room AppendAt(char* at, std::string_view bytes);
    Room AppendDecimalAt(char* at, std::int64_t n);
    Room AppendJsonStringAt(char* at, std::string_view text);

    void AppendPastTheEnd(std::string_view bytes);
    void AppendLargerDecimal(std::int64_t n);

    Output& output_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    bool failed_ = false;
};

}  // namespace orvane::cli
