#include "orvane/platform/failures.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "system_calls.h"

#if defined(_WIN32)
// Windows: its own error codes.
#include <windows.h>
#else
#include <cerrno>
#endif

namespace orvane::platform {

namespace {

// The named failures: their words, and the system's codes for each, the first of them the one
// that CodeOf answers. On Windows that is one code of Windows' own; elsewhere errno's values of
// the same meaning.
#if defined(_WIN32)
#define ORVANE_CODES(windows, ...) \
    { windows }
#else
#define ORVANE_CODES(windows, ...) \
    { __VA_ARGS__ }
#endif
constexpr struct NamedFailure {
    Problem problem;
    std::string_view text;
    std::array<int, 3> codes;  // 0, which is no failure's code, fills the rest
} Named[] = {
    {Problem::FileNotFound, "File not found", ORVANE_CODES(ERROR_FILE_NOT_FOUND, ENOENT, ENOTDIR)},
    {Problem::InvalidFilename, "Invalid filename",
     ORVANE_CODES(ERROR_PATH_NOT_FOUND, EINVAL, ENAMETOOLONG)},
    {Problem::TooManyOpenFiles, "Too many open files",
     ORVANE_CODES(ERROR_TOO_MANY_OPEN_FILES, EMFILE, ENFILE)},
    {Problem::AccessDenied, "File access denied",
     ORVANE_CODES(ERROR_ACCESS_DENIED, EACCES, EPERM, EROFS)},
};
#undef ORVANE_CODES

const NamedFailure* NamedFailureOf(SystemError error) {
    const int code = static_cast<int>(error);
    if (code == 0) {
        return nullptr;  // no failure's code, though it fills the rows' unused places
    }
    const auto named = std::ranges::find_if(Named, [code](const NamedFailure& named) {
        return std::ranges::find(named.codes, code) != named.codes.end();
    });
    return named != std::end(Named) ? named : nullptr;
}

}  // namespace

std::optional<Problem> ProblemOf(SystemError code) {
    if (const NamedFailure* named = NamedFailureOf(code)) {
        return named->problem;
    }
    return std::nullopt;
}

SystemError CodeOf(Problem problem) {
    return SystemError{std::ranges::find(Named, problem, &NamedFailure::problem)->codes.front()};
}

std::string FailureText(SystemError code) {
    if (const NamedFailure* named = NamedFailureOf(code)) {
        return std::string(named->text);
    }
    return "I/O error " + std::to_string(static_cast<int>(code));
}

std::optional<SystemError> FailureOf(const std::function<bool()>& call) {
    ClearLastError();
    if (call()) {
        return std::nullopt;
    }
    return LastError();
}

#if defined(_WIN32)

void ClearLastError() {
    SetLastError(ERROR_SUCCESS);
}

SystemError LastError() {
    const DWORD code = GetLastError();
    return code != ERROR_SUCCESS ? SystemError{static_cast<int>(code)} : WriteFault();
}

SystemError WriteFault() {
    return SystemError{ERROR_WRITE_FAULT};
}

#else

void ClearLastError() {
    errno = 0;
}

SystemError LastError() {
    return errno != 0 ? SystemError{errno} : WriteFault();
}

SystemError WriteFault() {
    return SystemError{EIO};
}

#endif

}  // namespace orvane::platform
