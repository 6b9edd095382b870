// Orvane: where the command-line companion's bytes come from and go to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/platform/failures.h"

namespace orvane::cli {

// A source of bytes.
class Input {
public:
    virtual ~Input() = default;
    // Reads up to `size` (at least 1) bytes into `buffer`: what is at hand, waiting only while
    // nothing is. Returns how many, 0 at the end of the input, or nothing when reading failed.
    virtual std::optional<std::size_t> ReadSome(char* buffer, std::size_t size) = 0;
    // Why the last read failed, in words.
    virtual std::string FailureText() const { return {}; }
};

// A destination of bytes.
class Output {
public:
    virtual ~Output() = default;
    // Writes all of `bytes`; false when that failed.
    virtual bool Write(std::string_view bytes) = 0;
    // Why the last write failed, in words; empty when the failure needs none (the reader went
    // away, as `orvane-cli ... | head -1` does).
    virtual std::string FailureText() const { return {}; }
};

// An open file, the standard streams included.
class FileInput final : public Input {
public:
    explicit FileInput(int descriptor) : descriptor_(descriptor) {}
    std::optional<std::size_t> ReadSome(char* buffer, std::size_t size) override;
    std::string FailureText() const override;

private:
    int descriptor_;
    platform::Errno error_{};
};

class FileOutput final : public Output {
public:
    explicit FileOutput(int descriptor) : descriptor_(descriptor) {}
    bool Write(std::string_view bytes) override;
    std::string FailureText() const override;

private:
    int descriptor_;
    platform::Errno error_{};
};

// Bytes held in memory, handed out `step` at a time at most, as a pipe may hand them out.
class TextInput final : public Input {
public:
    explicit TextInput(std::string_view text, std::size_t step = SIZE_MAX)
        : rest_(text), step_(step) {}
    std::optional<std::size_t> ReadSome(char* buffer, std::size_t size) override;

private:
    std::string_view rest_;
    std::size_t step_;
};

// Bytes collected in memory.
class TextOutput final : public Output {
public:
    bool Write(std::string_view bytes) override {
        text += bytes;
        return true;
    }
    std::string text;
};

}  // namespace orvane::cli
