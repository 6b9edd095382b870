// The companion's input and output in-process: lines split from blocks, JSON written by its own
// writer compared byte for byte with nlohmann-json, and answers written out before more input
// is awaited.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "json_reference.h"
#include "line_reader.h"
#include "output_buffer.h"

namespace orvane::cli {
namespace {

// Drives LineReader, OutputBuffer and the line commands directly, with in-memory inputs and
// outputs in place of the process's own streams. Expected texts are either literals or the answers
// of the reference functions, joined line by line. ReadLines gathers what a LineReader yields into
// strings, and the input classes here decide how much a read returns, when it fails and what is
// noted as it comes. The random texts start from fixed seeds, so a mismatch shows up again on the
// next run.
std::vector<std::string> ReadLines(Input& input, std::size_t blockSize, bool* failed = nullptr) {
    LineReader reader(input, {}, blockSize);
    std::vector<std::string> lines;
    // A blank line is still a result, so it does not end the loop. The end of the input and a
    // failed read both do, and only Failed() tells them apart.
    while (const auto line = reader.Next()) {
        // Built from pointer and length, so a NUL inside the line is kept and does not end it.
        lines.emplace_back(line->data(), line->size());
    }
    if (failed) {
        *failed = reader.Failed();
    }
    return lines;
}

TEST(LineReader, SplitsAtLfWhateverTheBlocksAndReads) {
    // Longer than the largest block below (64 * 1024 = 65,536), so this line has to be put
    // together from several blocks at each block size.
    const std::string longLine(100'000, 'x');
    const struct {
        std::string input;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r", {"a"}},              // the last line loses its CR too
        {"a\rb\r\r\n", {"a\rb\r"}},  // a CR elsewhere is part of the line
        {"\r\n\r\n\n", {"", "", ""}},
        {std::string("x\0y\n\0", 5), {std::string("x\0y", 3), std::string(1, '\0')}},
        {"ab\n" + longLine + "\r\ncd", {"ab", longLine, "cd"}},
        {longLine, {longLine}},
    };
    for (const auto& c : cases) {
        // With a block of 1 a CR and its LF come in separate reads, so the reader cannot decide
        // about the CR until it has seen the byte after it.
        for (const std::size_t block : {1, 2, 3, 4096, 64 * 1024}) {
            for (const std::size_t step : {std::size_t{1}, std::size_t{7}, SIZE_MAX}) {
                TextInput input(c.input, step);
                // On a mismatch only the first 20 bytes are printed, as some of the inputs are
                // over 100,000 bytes long.
                EXPECT_EQ(ReadLines(input, block), c.lines)
                    << testing::PrintToString(c.input.substr(0, 20)) << " block " << block
                    << " step " << step;
            }
        }
    }
}

// Hands out its text, then fails.
class FailingInput final : public Input {
public:
    explicit FailingInput(std::string_view text) : text_(text) {}
    // Passes on what the text gives as long as that is at least one byte. The end of the text, a
    // count of 0, is turned into nullopt, which is how an Input reports a failure.
    std::optional<std::size_t> ReadSome(char* buffer, std::size_t size) override {
        if (const auto count = text_.ReadSome(buffer, size); count && *count > 0) {
            return count;
        }
        return std::nullopt;
    }
    std::string FailureText() const override { return "Input/output error"; }

private:
    TextInput text_;  // over a literal, which outlives it
};

// The tail "half a li" has no LF. At an ordinary end it would count as a last line, like "a" in
// the cases above, but after a failure nobody knows how it went on, so it is dropped.
TEST(LineReader, AFailedReadEndsTheLinesAndDropsTheLineItCut) {
    FailingInput input("a\nb\nhalf a li");
    bool failed = false;
    // The block of 4 is exactly "a\nb\n", so the cut line begins at a block's edge and, at 9
    // bytes, is longer than a block.
    EXPECT_EQ(ReadLines(input, 4, &failed), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(failed);

    // The command answers the lines read, names the failure and fails.
    FailingInput again("12\nhalf");
    TextOutput out;
    std::ostringstream err;
    // The first input is used up, hence a new one. "12" gives 1 + 2 = 3, which is already a single
    // digit, so 3 stands on both sides. "half" gets neither an answer nor an error of its own.
    EXPECT_EQ(BirthdateLines(false, {again, out, err}), ExitFailed);
    EXPECT_EQ(out.text, "3 / 3\n");
    EXPECT_EQ(err.str(), "orvane-cli: standard input: Input/output error\n");
}

std::string JsonText(std::string_view text, std::size_t capacity) {
    TextOutput out;
    OutputBuffer buffer(out, capacity);
    buffer.AppendJsonString(text);
    // Text may still sit in the buffer, so it has to be flushed before out.text is read.
    EXPECT_TRUE(buffer.Flush());
    return out.text;
}

// Three kinds of text are tried: chosen edge cases, each byte value alone, and random bytes.
// Ill-formed UTF-8 has to be replaced in the same places, and as often, as the reference does it.
TEST(OutputBuffer, JsonStringsAreNlohmannJsonsByteForByte) {
    std::vector<std::string> texts = {
        "",
        "JOHN O'NEIL-SMITH",
        "quote \" backslash \\ slash / delete \x7f",
        "\b\f\n\r\t\x01\x1f",
        "Zo\u00eb Dvo\u0159\u00e1k \u20ac \U0001F600",
        "\xe2\x82"
        "A",                 // a sequence broken by ASCII
        "\xf0\x90\x80",      // cut short by the end
        "\xe0\x80\xaf",      // overlong
        "\xed\xa0\x80",      // a surrogate
        "\xf4\x90\x80\x80",  // above U+10FFFF
        "\x80\xbf\xc0\xc1\xf5\xff",
        std::string("nul\0nul", 7),
        std::string(70'000, '"'),  // escapes longer than the buffer
    };
    // Alone, the values from 0x80 up are ill-formed UTF-8, and those below 0x20 need an escape.
    for (int c = 0; c < 256; ++c) {
        texts.emplace_back(1, static_cast<char>(c));
    }
    // A linear congruential generator; its unsigned arithmetic wraps at 2^32, which is well
    // defined.
    std::uint32_t state = 99;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        // The lengths run from 0 to 39 over and over, so empty texts are among them.
        for (int n = i % 40; n > 0; --n) {
            state = state * 1103515245u + 12345u;
            // The top byte is taken because the low bits of such a generator repeat after a few
            // steps.
            text += static_cast<char>(state >> 24);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const std::string expected = reference::Dump(nlohmann::ordered_json(text));
        // A buffer of 5 bytes writes out within escapes and characters; the usual one does not.
        for (const std::size_t capacity : {std::size_t{5}, OutputBuffer::DefaultCapacity}) {
            // ASSERT ends the test at the first mismatch, where EXPECT could print thousands.
            ASSERT_EQ(JsonText(text, capacity), expected)
                << testing::PrintToString(text.substr(0, 40)) << " capacity " << capacity;
        }
    }
}

// Pieces written through a Room that fill the buffer again and again, some longer than it; the
// same written plainly. A buffer of 1 byte has no room for any number of two digits.
TEST(OutputBuffer, RoomMakesWayForWhatDoesNotFit) {
    const std::string longer(100, 'x');
    // The values sit around changes in the number of digits. The smallest int64 is the hardest:
    // its magnitude does not fit in an int64, so simply negating it would overflow, and its 20
    // characters are the longest number here.
    const std::int64_t numbers[] = {0,
                                    7,
                                    10,
                                    99,
                                    100,
                                    -1,
                                    123456789,
                                    -9,
                                    2025,
                                    1000,
                                    55555,
                                    std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max()};
    for (const std::size_t capacity : {std::size_t{1}, std::size_t{3}, std::size_t{8},
                                       std::size_t{64}, OutputBuffer::DefaultCapacity}) {
        TextOutput out;
        OutputBuffer buffer(out, capacity);
        buffer.Append("<");
        std::string expected = "<";
        // One Room is used for all 20 rounds, so it has to stay usable each time the buffer is
        // written out beneath it.
        OutputBuffer::Room room = buffer.MakeRoom();
        // A round adds 199 bytes: 87 for the numbers and their commas, 100 for the long piece and
        // 12 for the JSON string. A buffer of 64 bytes therefore fills several times in each
        // round.
        for (int round = 0; round < 20; ++round) {
            for (const std::int64_t n : numbers) {
                room.PutDecimal(n);
                room.Put(',');
                expected += std::to_string(n) + ",";
            }
            room.Put("");
            room.Put(longer);
            room.PutJsonString("Zo\u00eb \"q\"");
            expected += longer + reference::Dump(nlohmann::ordered_json("Zo\u00eb \"q\""));
        }
        // The room's pieces are committed before the buffer is appended to again, so that ">"
        // lands after them.
        buffer.Commit(room);
        buffer.Append(">");
        expected += ">";
        ASSERT_TRUE(buffer.Flush());
        EXPECT_EQ(out.text, expected) << "capacity " << capacity;
    }
}

// Random lines of the bytes that matter (letters of both cases, spaces, digits, quotes,
// backslashes, control characters, CR, NUL, UTF-8 whole and broken), and hostile ones.
std::string HostileInput() {
    // The last line here, the two bytes \xff\xfe, has no LF, so the long name made by the loop
    // below continues it.
    std::string input =
        "john smith\n\n \r\nZo\u00eb stra\u00dfe\n\xc3\n\xe2\x82 \"q\" \\\t\x01\n12141984\n"
        "0929\xc3\xa9\n" +
        std::string(200'000, 'a') + "\n" + std::string(100'000, '7') + "\r\n\xff\xfe";
    // A name longer than the pieces its capitals are written in, with a character at each cut.
    for (int i = 0; i < 40'000; ++i) {
        input += "o\u00eb\u20ac ";  // 7 bytes: the 64 KB cuts fall inside characters
    }
    input += "\n";
    // The NUL needs an explicit length, as a view made from "\0" alone would be empty. Pieces can
    // also join into whole characters: "\xe2\x82" followed by "\x80" is U+2080.
    const std::string_view pieces[] = {
        "a",  "Z",        "q",        " ",    "  ",
        "9",  "0",        "\"",       "\\",   "\x1f",
        "\r", "\xc3\xa9", "\xe2\x82", "\x80", std::string_view("\0", 1),
        "\n"};
    std::uint32_t state = 5;
    for (int i = 0; i < 20'000; ++i) {
        state = state * 1103515245u + 12345u;
        // There are 16 pieces, so the remainder is bits 16 to 19 of the state; the lowest four
        // would repeat every 16 steps. One piece in 16 is an LF, which makes many short lines.
        input += pieces[(state >> 16) % std::size(pieces)];
    }
    return input;
}

TEST(NameAndBirthdateLines, JsonAnswersAreNlohmannJsonsByteForByte) {
    const std::string input = HostileInput();
    std::string names[2], birthdates;
    for (const std::string& line : reference::Lines(input)) {
        // Each system has its own expected text, because a run of NameLines answers the whole
        // input for one system.
        for (std::size_t system = 0; system < 2; ++system) {
            names[system] += reference::NameLine(line, system);
        }
        birthdates += reference::BirthdateLine(line);
    }
    for (const std::size_t step : {std::size_t{3}, SIZE_MAX}) {
        for (std::size_t system = 0; system < 2; ++system) {
            TextInput in(input, step);
            TextOutput out;
            std::ostringstream err;
            EXPECT_EQ(NameLines(system, true, {in, out, err}), ExitOk);
            EXPECT_EQ(out.text, names[system]) << "system " << system << " step " << step;
        }
        TextInput in(input, step);
        TextOutput out;
        std::ostringstream err;
        // Lines that cannot be reduced get an error in their JSON and make the command end with
        // ExitFailed, yet each line still has its answer in its place.
        EXPECT_EQ(BirthdateLines(true, {in, out, err}), ExitFailed);
        EXPECT_EQ(out.text, birthdates) << "step " << step;
    }
}

TEST(NameLines, HumanFormCaptionsEachNameAndSeparatesThem) {
    TextInput in("john smith\r\nzo\u00eb\n\nmary-ann");
    TextOutput out;
    std::ostringstream err;
    EXPECT_EQ(NameLines(0, false, {in, out, err}), ExitOk);
    // JOHN is 1+7+5+5 = 18, then 9; SMITH is 3+4+1+4+5 = 17, then 8; together 9 + 8 = 17, then 8.
    // The accented letter of the second name gets no digit, so 7 + 7 = 14 gives 5. The hyphen gets
    // none either and does not split the name: 19, then 10, then 1. The blank input line has an
    // answer too, and an empty line stands between answers but not after the last.
    EXPECT_EQ(out.text,
              "Name:                               [JOHN SMITH]\n"
              "Each Letter Represented by a Digit: [1755 34145 ]\n"
              "Double Digit Each Name:             [ 18 17]\n"
              "Single Digit Each Name:             [ 9 8]\n"
              "Double Digit for All Names:         [17]\n"
              "Single Digit Final:                 [8]\n"
              "\n"
              "Name:                               [ZO\u00cb]\n"
              "Each Letter Represented by a Digit: [77 ]\n"
              "Double Digit Each Name:             [ 14]\n"
              "Single Digit Each Name:             [ 5]\n"
              "Double Digit for All Names:         [ 5]\n"
              "Single Digit Final:                 [5]\n"
              "\n"
              "Name:                               []\n"
              "Each Letter Represented by a Digit: [ ]\n"
              "Double Digit Each Name:             [ ]\n"
              "Single Digit Each Name:             [ ]\n"
              "Double Digit for All Names:         [ ]\n"
              "Single Digit Final:                 [ ]\n"
              "\n"
              "Name:                               [MARY-ANN]\n"
              "Each Letter Represented by a Digit: [4121155 ]\n"
              "Double Digit Each Name:             [ 19]\n"
              "Single Digit Each Name:             [ 1]\n"
              "Double Digit for All Names:         [ 1]\n"
              "Single Digit Final:                 [1]\n");
    EXPECT_EQ(err.str(), "");
}

// Hands out one line per read and notes what had been written when each read came.
class TypedLines final : public Input {
public:
    // The output is held by reference and looked at on each read, so it has to outlive this
    // object.
    TypedLines(std::vector<std::string> lines, const TextOutput& out)
        : lines_(std::move(lines)), out_(out) {}
    std::optional<std::size_t> ReadSome(char* buffer, std::size_t size) override {
        // Noted before anything is handed out, and on the read that reports the end too, so there
        // is one entry more than there are lines.
        writtenAtRead.push_back(out_.text);
        if (next_ == lines_.size()) {
            return 0;
        }
        const std::string& line = lines_[next_++];
        // A line is handed out whole in one read, so it has to fit the size asked for.
        EXPECT_LE(line.size(), size);
        std::copy(line.begin(), line.end(), buffer);
        return line.size();
    }
    std::vector<std::string> writtenAtRead;

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    const TextOutput& out_;
};

TEST(BirthdateLines, EachAnswerIsWrittenBeforeTheNextLineIsAwaited) {
    TextOutput out;
    TypedLines in({"12141984\n", "0929", "1989\n"}, out);
    std::ostringstream err;
    EXPECT_EQ(BirthdateLines(false, {in, out, err}), ExitOk);
    // 12141984 sums to 30, then 3, and is written before the second read. "0929" has no LF, so
    // nothing new is written before the third. With "1989" it becomes 09291989, which sums to 47,
    // then 11, then 2, and is out before the read that finds the end.
    EXPECT_EQ(in.writtenAtRead,
              (std::vector<std::string>{"", "30 / 3\n", "30 / 3\n", "30 / 3\n47 / 11 / 2\n"}));
}

}  // namespace
}  // namespace orvane::cli
