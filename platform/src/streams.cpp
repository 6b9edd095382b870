#include "orvane/platform/streams.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "system_calls.h"

#if defined(_WIN32)
// Windows: binary standard streams, the wide command line, and the C runtime's file calls.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#else
#include <unistd.h>

#include <csignal>
#endif

namespace orvane::platform {

namespace {

// Whether a call failed only because a signal came first, and is to be made again. Windows'
// calls are not interrupted so, and there the same number (4) is a failure of its own.
bool Interrupted([[maybe_unused]] ErrorCode code) {
#if defined(_WIN32)
    return false;
#else
    return code == EINTR;
#endif
}

// What a call on a descriptor answered, a count or -1 with errno set, as a Transfer.
Transfer Counted(long count) {
    return count >= 0 ? Transfer{static_cast<std::size_t>(count), 0} : Transfer{0, errno};
}

#if defined(_WIN32)

std::string Utf8Of(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(size, 1)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating NUL
    return utf8;
}

Transfer ReadOnce(int descriptor, char* buffer, std::size_t size) {
    return Counted(
        _read(descriptor, buffer, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX))));
}

Transfer WriteOnce(int descriptor, std::string_view bytes) {
    return Counted(_write(descriptor, bytes.data(),
                          static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX))));
}

#else

Transfer ReadOnce(int descriptor, char* buffer, std::size_t size) {
    return Counted(::read(descriptor, buffer, std::min<std::size_t>(size, LONG_MAX)));
}

Transfer WriteOnce(int descriptor, std::string_view bytes) {
    return Counted(
        ::write(descriptor, bytes.data(), std::min<std::size_t>(bytes.size(), LONG_MAX)));
}

#endif

}  // namespace

#if defined(_WIN32)

void PrepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    LPWSTR* const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(Utf8Of(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

int StandardInput() {
    return _fileno(stdin);
}

int StandardOutput() {
    return _fileno(stdout);
}

#else

void PrepareStandardStreams() {
    std::signal(SIGPIPE, SIG_IGN);
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

int StandardInput() {
    return STDIN_FILENO;
}

int StandardOutput() {
    return STDOUT_FILENO;
}

#endif

Transfer ReadSome(int descriptor, char* buffer, std::size_t size) {
    for (;;) {
        if (const Transfer read = ReadOnce(descriptor, buffer, size); !Interrupted(read.error)) {
            return read;
        }
    }
}

std::optional<ErrorCode> WriteAll(int descriptor, std::string_view bytes) {
    // The C runtime's code, which is errno's on Windows too.
    return WriteAll(
        bytes, [descriptor](std::string_view rest) { return WriteOnce(descriptor, rest); }, EIO);
}

std::optional<ErrorCode> WriteAll(std::string_view bytes,
                                  const std::function<Transfer(std::string_view)>& writeSome,
                                  ErrorCode nothingWritten) {
    while (!bytes.empty()) {
        const Transfer written = writeSome(bytes);
        if (Interrupted(written.error)) {
            continue;
        }
        if (written.error != 0) {
            return written.error;
        }
        if (written.count == 0) {
            return nothingWritten;
        }
        bytes.remove_prefix(std::min(written.count, bytes.size()));
    }
    return std::nullopt;
}

}  // namespace orvane::platform
