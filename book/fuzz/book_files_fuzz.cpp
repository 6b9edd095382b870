// Reading a file of people on any bytes: no crash, no hang, the rows' lines inside the file and in
// order, and the rows it reads written as CSV and as JSON read back as the same entries, in the
// same order, none refused.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "orvane/book/exchange.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::book;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = ReadPeopleFile(bytes);
    if (!read) {
        if (read.error().empty()) {
            Fail("an error without a reason");
        }
        return 0;
    }
    const std::size_t lines = 1 + std::count(bytes.begin(), bytes.end(), '\n');
    std::size_t previous = 0;
    for (const ImportRow& row : read.value().rows) {
        const bool inOrder =
            read.value().format == FileFormat::Csv ? row.line > previous : row.line >= previous;
        if (row.line < 1 || row.line > lines || !inOrder) {
            Fail("a row's line outside the file or out of order");
        }
        previous = row.line;
    }
    for (const RefusedRow& refused : read.value().refused) {
        if (refused.line < 1 || refused.line > lines || refused.why.empty()) {
            Fail("a refusal without its line or a reason");
        }
    }

    std::vector<Person> people;
    for (const ImportRow& row : read.value().rows) {
        people.push_back({.entry = row.entry});
    }
    for (const FileFormat format : {FileFormat::Csv, FileFormat::Json}) {
        const auto again = ReadPeopleFile(WritePeople(people, format));
        if (!again || again.value().format != format || !again.value().refused.empty() ||
            again.value().rows.size() != people.size()) {
            Fail("the rows written did not read back whole");
        }
        for (std::size_t i = 0; i < people.size(); ++i) {
            if (!(again.value().rows[i].entry == people[i].entry)) {
                Fail("an entry written read back otherwise");
            }
        }
    }
    return 0;
}
