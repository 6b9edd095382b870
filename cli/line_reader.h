// Orvane: the lines of an input, read in large blocks and split where they lie.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "byte_streams.h"

namespace orvane::cli {

// Reads an input a block at a time and hands out its lines. A line ends at LF, and a CR just
// before that LF is no part of it; a last line without LF counts too, and also loses a CR at its
// end. Any other byte, NUL and a lone CR included, belongs to the line. A line longer than a
// block is held whole, so memory follows the longest line, not the input.
class LineReader {
public:
    static constexpr std::size_t DefaultBlockSize = 64 * 1024;

    // `beforeWaiting` is called before each read from the input, which may wait for it: the
    // commands write out their answers so far there, so that whoever types lines one by one
    // sees each answer at once.
    explicit LineReader(Input& input, std::function<void()> beforeWaiting = {},
                        std::size_t blockSize = DefaultBlockSize);

    // The next line, valid until the next call; nothing at the end of the input, and nothing
    // more once a read failed (Failed() then says so).
    std::optional<std::string_view> Next();
    bool Failed() const { return failed_; }

private:
    // Reads more input after what the buffer holds, making room first. False at the end of the
    // input or on a failure.
    bool ReadMore();

    Input& input_;
    std::function<void()> beforeWaiting_;
    std::size_t blockSize_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0;    // where the next line starts
    std::size_t end_ = 0;      // the end of the bytes read
    std::size_t scanned_ = 0;  // from start_ on, the bytes known to hold no LF
    bool atEnd_ = false;
    bool failed_ = false;
};

}  // namespace orvane::cli
