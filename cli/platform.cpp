/*
 * Puts the system calls the commands need behind one set of functions, written twice, with the
 * preprocessor keeping one version. Reads and writes go to the descriptor without a buffer here,
 * so a call may move fewer bytes than asked and the caller has to continue with the rest. The
 * streams must be prepared before the first byte passes.
 */
#include "platform.h"

#include <algorithm>
#include <climits>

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

namespace orvane::cli {

#if defined(_WIN32)

namespace {

// The first call only measures, NUL included, and the second fills: "ab" measures 3 and ends as 2
// bytes. If measuring fails with 0, the minimum of 1 leaves pop_back a byte to remove, and the
// result is empty.
std::string Utf8Of(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(size, 1)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating NUL
    return utf8;
}

}  // namespace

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
    // The pointers and their texts share one block, freed once the loop has converted them.
    LocalFree(wide);
    return arguments;
}

long ReadDescriptor(int descriptor, char* buffer, std::size_t size) {
    // The count must fit an int: 3,000,000,000 is cut to 2,147,483,647.
    return _read(descriptor, buffer, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}

long WriteDescriptor(int descriptor, const char* bytes, std::size_t size) {
    return _write(descriptor, bytes, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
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
    // With argc 0 the range is empty instead of starting past its end.
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

long ReadDescriptor(int descriptor, char* buffer, std::size_t size) {
    return ::read(descriptor, buffer, std::min<std::size_t>(size, LONG_MAX));
}

long WriteDescriptor(int descriptor, const char* bytes, std::size_t size) {
    return ::write(descriptor, bytes, std::min<std::size_t>(size, LONG_MAX));
}

int StandardInput() {
    return STDIN_FILENO;
}

int StandardOutput() {
    return STDOUT_FILENO;
}

#endif

}  // namespace orvane::cli
