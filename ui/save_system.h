// Orvane: what saving a file asks of the operating system, in one place. No Qt here, so that the
// Windows build can test it under Wine without the window.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvane::ui::save_system {

// The failures that the save report names in words; every other one it gives by its code.
enum class Problem { FileNotFound, InvalidFilename, TooManyOpenFiles, AccessDenied };

// Which named failure a system error code is, if any. On Windows the codes are the system's own
// error codes (2, 3, 4 and 5, in the order above); elsewhere errno's names are grouped by meaning
// (a missing folder is "file not found", a read-only place "access denied").
std::optional<Problem> ProblemOf(int code);

// Forgets the last error, so that a failure which records none can be told apart.
void ClearLastError();
// The error code that the last failed system call left (errno, or Windows' last error), or the
// code of a general write failure when none was left.
int LastError();

// The system's code for a failure named above, for the failures found before any system call
// (an empty name, a file marked read-only).
int ErrorFor(Problem problem);
// The code for a folder chosen as the file: what opening it for writing reports.
int FolderError();

// What is at a path, following symbolic links. `Device` is anything that exists but is neither
// a folder nor a file on disk: /dev/null, a named pipe, Windows' NUL or a serial port.
enum class Place { Nothing, File, Folder, Device };
Place PlaceAt(const std::filesystem::path& path);

// Writes `bytes` into an existing device, which is never replaced, emptied or created. A named
// pipe that nobody reads fails at once instead of waiting for a reader. Returns the error code
// of a failure.
std::optional<int> WriteIntoDevice(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orvane::ui::save_system
