// The engine's name calculation against the step-by-step reference, on any text and any letter
// value table: value cells that are no integer, negative or huge, letter cells that are not one
// capital. Any difference stops the run.
//
// Input: byte 0 picks the system (bit 0) and how many cells to rewrite (bits 1 to 3); each
// rewrite is a row byte, a column byte and a length byte (0 to 15) followed by that many bytes
// of cell text; the rest is the name.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "orvane/name_reduction.h"
#include "reference_name.h"

namespace {

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return pos_ < size_; }
    std::uint8_t Byte() { return More() ? data_[pos_++] : 0; }
    std::string Text(std::size_t length) {
        length = std::min(length, size_ - pos_);
        std::string text(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return text;
    }
    std::string Rest() { return Text(size_ - pos_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

std::string Show(const orvane::NameResults& r) {
    return "'" + r.oneToOne + "' '" + r.ddEachName + "' '" + r.sdEachName + "' '" + r.ddAll +
           "' '" + r.finalDigit + "'";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const std::uint8_t head = in.Byte();
    orvane::LetterTable table;
    table.FillLetters();
    table.Apply((head & 1u) % orvane::LetterSystems.size());
    for (int edits = (head >> 1) & 7; edits > 0 && in.More(); --edits) {
        const int row = 1 + in.Byte() % 26;
        const int column = in.Byte() % 2;
        table.SetCell(column, row, in.Text(in.Byte() % 16));
    }
    // The reference re-reads its texts at every end of word; keep its work bounded.
    const std::string name = in.Rest().substr(0, 2000);

    orvane::NameResults fast, slow;
    const auto fastError = orvane::CalculateFirstLevelNumbersForName(name, table, fast);
    const auto slowError = orvane::reference::CalculateFirstLevelNumbersForName(name, table, slow);
    if (fastError != slowError || !(fast == slow)) {
        std::fprintf(stderr,
                     "difference for a name of %zu bytes\nengine:    %s %s\nreference: %s %s\n",
                     name.size(), Show(fast).c_str(),
                     fastError ? fastError->Message().c_str() : "(no error)", Show(slow).c_str(),
                     slowError ? slowError->Message().c_str() : "(no error)");
        std::abort();
    }
    return 0;
}
