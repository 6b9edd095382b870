// The failures named in words, read both ways, with the systems' documented codes. On Windows:
// 2 file not found, 3 path not found, 4 too many open files, 5 access denied, 29 write fault,
// 32 sharing violation, 112 disk full.
#include "orvane/platform/failures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

namespace platform = orvane::platform;
using platform::Problem;
using platform::SystemError;

struct NamedCode {
    int code;
    std::optional<Problem> problem;
    std::string text;
};

#if defined(_WIN32)
const NamedCode Codes[] = {
    {2, Problem::FileNotFound, "File not found"},
    {3, Problem::InvalidFilename, "Invalid filename"},
    {4, Problem::TooManyOpenFiles, "Too many open files"},
    {5, Problem::AccessDenied, "File access denied"},
    {32, std::nullopt, "I/O error 32"},
    {112, std::nullopt, "I/O error 112"},
};
const std::pair<Problem, int> CodesOfProblems[] = {
    {Problem::FileNotFound, 2},
    {Problem::InvalidFilename, 3},
    {Problem::TooManyOpenFiles, 4},
    {Problem::AccessDenied, 5},
};
constexpr int NoSuchFile = 2;
constexpr int WriteFault = 29;
#else
// Several of errno's values share a name.
const NamedCode Codes[] = {
    {ENOENT, Problem::FileNotFound, "File not found"},
    {ENOTDIR, Problem::FileNotFound, "File not found"},
    {EINVAL, Problem::InvalidFilename, "Invalid filename"},
    {ENAMETOOLONG, Problem::InvalidFilename, "Invalid filename"},
    {EMFILE, Problem::TooManyOpenFiles, "Too many open files"},
    {ENFILE, Problem::TooManyOpenFiles, "Too many open files"},
    {EACCES, Problem::AccessDenied, "File access denied"},
    {EPERM, Problem::AccessDenied, "File access denied"},
    {EROFS, Problem::AccessDenied, "File access denied"},
    {ENXIO, std::nullopt, "I/O error 6"},
    {EISDIR, std::nullopt, "I/O error 21"},
    {ENOSPC, std::nullopt, "I/O error 28"},
};
const std::pair<Problem, int> CodesOfProblems[] = {
    {Problem::FileNotFound, ENOENT},
    {Problem::InvalidFilename, EINVAL},
    {Problem::TooManyOpenFiles, EMFILE},
    {Problem::AccessDenied, EACCES},
};
constexpr int NoSuchFile = ENOENT;
constexpr int WriteFault = EIO;
#endif

TEST(Failures, CodesGetTheirProblemsAndWords) {
    for (const auto& [code, problem, text] : Codes) {
        EXPECT_EQ(platform::ProblemOf(SystemError{code}), problem) << "code " << code;
        EXPECT_EQ(platform::FailureText(SystemError{code}), text) << "code " << code;
    }
}

TEST(Failures, ProblemsGetTheirCodes) {
    for (const auto& [problem, code] : CodesOfProblems) {
        EXPECT_EQ(platform::CodeOf(problem), SystemError{code});
        EXPECT_EQ(platform::ProblemOf(platform::CodeOf(problem)), problem);
    }
}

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
    EXPECT_EQ(platform::FailureOf(OpenMissingFile), SystemError{NoSuchFile});

    // A failure that left no code is given by a number, whatever an earlier call left.
    ASSERT_FALSE(OpenMissingFile());
    const std::optional<SystemError> code = platform::FailureOf([] { return false; });
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, SystemError{});
    EXPECT_EQ(platform::ProblemOf(*code), std::nullopt);
    EXPECT_EQ(*code, SystemError{WriteFault});
}

}  // namespace
