// The floor for orvane-cli's batch commands: the cost of merely reading standard input line by
// line and writing a given number of bytes to standard output, with nothing computed in between.
//
//   orvane_io_floor BYTES [LINES]
//
// Writes exactly BYTES bytes from a fixed buffer: BYTES / LINES after each of the first LINES
// lines read, as a command writes each line's result, and what is left after the last line.
// LINES defaults to 1 (all of it after the first line); the CLI bench passes its input's count.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

char Buffer[1 << 16];

void Write(unsigned long long bytes) {
    while (bytes > 0) {
        const std::size_t chunk = bytes < sizeof Buffer ? bytes : sizeof Buffer;
        std::fwrite(Buffer, 1, chunk, stdout);
        bytes -= chunk;
    }
}

bool ParseCount(const char* text, unsigned long long& count) {
    char* end = nullptr;
    count = std::strtoull(text, &end, 10);
    return *text >= '0' && *text <= '9' && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long bytes = 0, lines = 1;
    if (argc < 2 || argc > 3 || !ParseCount(argv[1], bytes) ||
        (argc == 3 && (!ParseCount(argv[2], lines) || lines == 0))) {
        std::fprintf(stderr, "usage: orvane_io_floor BYTES [LINES]\n");
        return 2;
    }
    std::ios::sync_with_stdio(false);
    std::memset(Buffer, 'x', sizeof Buffer);

    const unsigned long long share = bytes / lines;
    unsigned long long written = 0, read = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (read++ < lines) {
            Write(share);
            written += share;
        }
    }
    Write(bytes - written);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
