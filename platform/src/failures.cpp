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
    std::array<ErrorCode, 3> codes;  // 0, which is no failure's code, fills the rest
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

const NamedFailure* NamedFailureOf(ErrorCode code) {
    if (code == 0) {
        return nullptr;  // no failure's code, though it fills the rows' unused places
    }
    const auto named = std::ranges::find_if(Named, [code](const NamedFailure& named) {
        return std::ranges::find(named.codes, code) != named.codes.end();
    });
    return named != std::end(Named) ? named : nullptr;
}

}  // namespace

std::optional<Problem> ProblemOf(ErrorCode code) {
    if (const NamedFailure* named = NamedFailureOf(code)) {
        return named->problem;
    }
    return std::nullopt;
}

ErrorCode CodeOf(Problem problem) {
    return std::ranges::find(Named, problem, &NamedFailure::problem)->codes.front();
}

std::string FailureText(ErrorCode code) {
    if (const NamedFailure* named = NamedFailureOf(code)) {
        return std::string(named->text);
    }
    return "I/O error " + std::to_string(code);
}

std::optional<ErrorCode> FailureOf(const std::function<bool()>& call) {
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

ErrorCode LastError() {
    const DWORD code = GetLastError();
    return code != ERROR_SUCCESS ? static_cast<ErrorCode>(code) : WriteFault();
}

ErrorCode WriteFault() {
    return ERROR_WRITE_FAULT;
}

#else

void ClearLastError() {
    errno = 0;
}

ErrorCode LastError() {
    return errno != 0 ? errno : WriteFault();
}

ErrorCode WriteFault() {
    return EIO;
}

#endif

}  // namespace orvane::platform
