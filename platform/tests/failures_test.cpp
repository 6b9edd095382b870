// The failures named in words, read both ways, with the systems' own numbers and words. On
// Windows its documented codes: 2 file not found, 3 path not found, 4 too many open files,
// 5 access denied, 29 write fault, 32 sharing violation, 112 disk full. Elsewhere errno's
// values, each known by the C library's words for it (std::strerror).
#include "orvane/platform/failures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#endif

namespace {

namespace platform = orvane::platform;
using platform::Problem;
using platform::SystemError;

#if defined(_WIN32)

TEST(Failures, CodesGetTheirProblemsAndWords) {
    const struct {
        int code;
        std::optional<Problem> problem;
        std::string text;
    } codes[] = {
        {2, Problem::FileNotFound, "File not found"},
        {3, Problem::InvalidFilename, "Invalid filename"},
        {4, Problem::TooManyOpenFiles, "Too many open files"},
        {5, Problem::AccessDenied, "File access denied"},
        {32, std::nullopt, "I/O error 32"},
        {112, std::nullopt, "I/O error 112"},
    };
    for (const auto& [code, problem, text] : codes) {
        EXPECT_EQ(platform::ProblemOf(SystemError{code}), problem) << "code " << code;
        EXPECT_EQ(platform::FailureText(SystemError{code}), text) << "code " << code;
    }
}

TEST(Failures, ProblemsGetTheirCodes) {
    const std::pair<Problem, int> codes[] = {
        {Problem::FileNotFound, 2},
        {Problem::InvalidFilename, 3},
        {Problem::TooManyOpenFiles, 4},
        {Problem::AccessDenied, 5},
    };
    for (const auto& [problem, code] : codes) {
        EXPECT_EQ(platform::CodeOf(problem), SystemError{code});
        EXPECT_EQ(platform::ProblemOf(platform::CodeOf(problem)), problem);
    }
}

SystemError NoSuchFile() {
    return SystemError{2};
}
SystemError WriteFault() {
    return SystemError{29};
}

#else

// Every value that errno takes here is a small number.
constexpr int ErrnoValuesBelow = 256;

std::string_view WordsOf(SystemError code) {
    return std::strerror(static_cast<int>(code));
}

// The errno value that the C library words so.
SystemError ErrnoWorded(std::string_view words) {
    for (int code = 1; code < ErrnoValuesBelow; ++code) {
        if (WordsOf(SystemError{code}) == words) {
            return SystemError{code};
        }
    }
    ADD_FAILURE() << "no errno value is worded '" << words << "'";
    return SystemError{};
}

// Every errno value: those named, several to a name, by the C library's words for them, and
// every other one by its number.
TEST(Failures, CodesGetTheirProblemsAndWords) {
    const struct {
        std::string_view words;
        Problem problem;
        std::string text;
    } named[] = {
        {"No such file or directory", Problem::FileNotFound, "File not found"},
        {"Not a directory", Problem::FileNotFound, "File not found"},  // a folder on the way
        {"Invalid argument", Problem::InvalidFilename, "Invalid filename"},
        {"File name too long", Problem::InvalidFilename, "Invalid filename"},
        {"Too many open files", Problem::TooManyOpenFiles, "Too many open files"},
        {"Too many open files in system", Problem::TooManyOpenFiles, "Too many open files"},
        {"Permission denied", Problem::AccessDenied, "File access denied"},
        {"Operation not permitted", Problem::AccessDenied, "File access denied"},
        {"Read-only file system", Problem::AccessDenied, "File access denied"},
    };
    int namedFound = 0;
    for (int value = 1; value < ErrnoValuesBelow; ++value) {
        const SystemError code{value};
        const std::string_view words = WordsOf(code);
        SCOPED_TRACE(std::to_string(value) + " " + std::string(words));
        const auto row = std::find_if(std::begin(named), std::end(named),
                                      [&](const auto& row) { return row.words == words; });
        if (row != std::end(named)) {
            ++namedFound;
            EXPECT_EQ(platform::ProblemOf(code), row->problem);
            EXPECT_EQ(platform::FailureText(code), row->text);
        } else {
            EXPECT_EQ(platform::ProblemOf(code), std::nullopt);
            EXPECT_EQ(platform::FailureText(code), "I/O error " + std::to_string(value));
        }
    }
    EXPECT_EQ(namedFound, static_cast<int>(std::size(named)));  // no row left unchecked
}

TEST(Failures, ProblemsGetTheirCodes) {
    const std::pair<Problem, std::string_view> codes[] = {
        {Problem::FileNotFound, "No such file or directory"},
        {Problem::InvalidFilename, "Invalid argument"},
        {Problem::TooManyOpenFiles, "Too many open files"},
        {Problem::AccessDenied, "Permission denied"},
    };
    for (const auto& [problem, words] : codes) {
        EXPECT_EQ(WordsOf(platform::CodeOf(problem)), words);
        EXPECT_EQ(platform::ProblemOf(platform::CodeOf(problem)), problem);
    }
}

SystemError NoSuchFile() {
    return ErrnoWorded("No such file or directory");
}
SystemError WriteFault() {
    return ErrnoWorded("Input/output error");
}

#endif

// Opens a file that does not exist, as the system's own calls do: false, with the system's code
// left behind.
bool OpenMissingFile() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "orvane-no-such-file.txt";
#if defined(_WIN32)
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
    return handle != INVALID_HANDLE_VALUE;
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
    }
    return fd >= 0;
#endif
}

TEST(Failures, ACallsFailureIsTheCodeItLeftBehind) {
    EXPECT_EQ(platform::FailureOf([] { return true; }), std::nullopt);
    EXPECT_EQ(platform::FailureOf(OpenMissingFile), NoSuchFile());

    // A failure that left no code is given by a number, whatever an earlier call left.
    ASSERT_FALSE(OpenMissingFile());
    const std::optional<SystemError> code = platform::FailureOf([] { return false; });
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, SystemError{});
    EXPECT_EQ(platform::ProblemOf(*code), std::nullopt);
    EXPECT_EQ(*code, WriteFault());
}

}  // namespace
