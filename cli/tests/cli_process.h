// What the end-to-end tests of orvane-cli share: the program started through the system's shell
// with files for its standard streams, so that the same tests run wherever it does, under
// Windows too.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>  // MultiByteToWideChar, for _wsystem
#else
#include <sys/wait.h>  // WEXITSTATUS of std::system's status
#endif

namespace orvane::cli::testing {

namespace fs = std::filesystem;

struct CliRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// A file of its own in the system's temporary folder, gone with the object.
class TempFile {
public:
    explicit TempFile(const std::string& content = {}) {
        static std::mt19937_64 random{std::random_device{}()};
        path_ = fs::temp_directory_path() / ("orvane-cli-test-" + std::to_string(random()));
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const fs::path& Path() const { return path_; }
    std::string Read() const {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    fs::path path_;
};

// A text as one argument of the shell's command line, whatever it holds.
inline std::string Quoted(const std::string& text) {
#if defined(_WIN32)
    // cmd passes what is between double quotes as it is; the program's own reading of its
    // command line takes \" as a quote.
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    }
    return quoted + '"';
#else
    // Between single quotes sh takes everything as it is, but a single quote itself.
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + '\'';
#endif
}

// Runs a command line through the system's shell; the command's exit status.
inline int RunShell(const std::string& command) {
#if defined(_WIN32)
    // In UTF-16, so that characters outside the ANSI code page reach the program; the outer
    // quotes keep cmd from taking away those of the program's path.
    const std::string line = '"' + command + '"';
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, line.c_str(), -1, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, line.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    return _wsystem(wide.c_str());
#else
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

// orvane-cli with `args`, as the shell's command line.
inline std::string CliCommand(const std::vector<std::string>& args) {
    std::string program = ORVANE_CLI;
#if defined(_WIN32)
    std::replace(program.begin(), program.end(), '/', '\\');
#endif
    std::string command = Quoted(program);
    for (const auto& a : args) {
        command += ' ' + Quoted(a);
    }
    return command;
}

// Runs orvane-cli with standard input from the file `in`; `output` is the shell's redirection of
// standard output, a file of the run's own when empty.
inline CliRun RunCliOnFile(const std::vector<std::string>& args, const fs::path& in,
                           const std::string& output = {}) {
    const TempFile out, err;
    CliRun run;
    run.status = RunShell(CliCommand(args) + " < " + Quoted(in.string()) + ' ' +
                          (output.empty() ? "> " + Quoted(out.Path().string()) : output) + " 2> " +
                          Quoted(err.Path().string()));
    run.out = out.Read();
    run.err = err.Read();
    return run;
}

inline CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "",
                     const std::string& output = {}) {
    const TempFile in(input);
    return RunCliOnFile(args, in.Path(), output);
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace orvane::cli::testing
