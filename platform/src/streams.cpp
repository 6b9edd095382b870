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

// Whether a call failed only because a signal came first, and is to be made again: EINTR, in
// errno as the C runtime's calls and the system's own leave it here. Windows' calls are not
// interrupted so: the C runtime's reads and writes never answer EINTR, and 4 among Windows' own
// codes is a failure of its own (too many open files).
template <class Code>
bool Interrupted([[maybe_unused]] Code code) {
#if defined(_WIN32)
    return false;
#else
    return code == Code{EINTR};
#endif
}

// What a call on a descriptor answered, a count or -1 with errno set, as a Transfer.
Transfer<Errno> Counted(long count) {
    if (count < 0) {
        return {0, Errno{errno}};
    }
    return {static_cast<std::size_t>(count)};
}

template <class Code>
std::optional<Code> WriteEach(std::string_view bytes,
                              const std::function<Transfer<Code>(std::string_view)>& writeSome,
                              Code nothingWritten) {
    while (!bytes.empty()) {
        const Transfer<Code> written = writeSome(bytes);
        if (Interrupted(written.error)) {
            continue;
        }
        if (written.error != Code{}) {
            return written.error;
        }
        if (written.count == 0) {
            return nothingWritten;
        }
        bytes.remove_prefix(std::min(written.count, bytes.size()));
    }
    return std::nullopt;
}

#if defined(_WIN32)

std::string Utf8Of(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(size, 1)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating NUL
    return utf8;
}

Transfer<Errno> ReadOnce(int descriptor, char* buffer, std::size_t size) {
    return Counted(
        _read(descriptor, buffer, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX))));
}

Transfer<Errno> WriteOnce(int descriptor, std::string_view bytes) {
    return Counted(_write(descriptor, bytes.data(),
                          static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX))));
}

#else

Transfer<Errno> ReadOnce(int descriptor, char* buffer, std::size_t size) {
    return Counted(::read(descriptor, buffer, std::min<std::size_t>(size, LONG_MAX)));
}

Transfer<Errno> WriteOnce(int descriptor, std::string_view bytes) {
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

Transfer<Errno> ReadSome(int descriptor, char* buffer, std::size_t size) {
    for (;;) {
        if (const Transfer<Errno> read = ReadOnce(descriptor, buffer, size);
            !Interrupted(read.error)) {
            return read;
        }
    }
}

std::optional<Errno> WriteAll(int descriptor, std::string_view bytes) {
    return WriteAll(
        bytes, [descriptor](std::string_view rest) { return WriteOnce(descriptor, rest); },
        Errno{EIO});
}

std::optional<Errno> WriteAll(std::string_view bytes,
                              const std::function<Transfer<Errno>(std::string_view)>& writeSome,
                              Errno nothingWritten) {
    return WriteEach(bytes, writeSome, nothingWritten);
}

std::optional<SystemError> WriteAll(
    std::string_view bytes, const std::function<Transfer<SystemError>(std::string_view)>& writeSome,
    SystemError nothingWritten) {
    return WriteEach(bytes, writeSome, nothingWritten);
}

}  // namespace orvane::platform
