// Orvane: what saving a file asks of the operating system beyond Qt's own file calls.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "orvane/platform/failures.h"

namespace orvane::platform {

// What is at a path, following symbolic links. `Device` is anything that exists but is neither
// a folder nor a file on disk: /dev/null, a named pipe, Windows' NUL or a serial port.
enum class Place { Nothing, File, Folder, Device };
Place PlaceAt(const std::filesystem::path& path);

// The code for a folder chosen as the file: what opening it for writing reports.
SystemError FolderError();

// Writes `bytes` into an existing device, which is never replaced, emptied or created. A named
// pipe that nobody reads fails at once instead of waiting for a reader. Answers the code of a
// failure.
std::optional<SystemError> WriteIntoDevice(const std::filesystem::path& path,
                                           std::string_view bytes);

// Replaces the file at `path` whole with `bytes`, or makes it: they are written to a temporary
// file in the same folder, flushed to the disk and renamed over the old file, so that at every
// moment the path holds either the old file or all of the new one. On a failure the temporary
// file is removed and an existing file is left as it was. The new file is its owner's alone
// (0600 on POSIX systems): what it holds may be personal. For a path that is a file or nothing;
// a device is written with WriteIntoDevice. (Not named ReplaceFile: windows.h makes that a macro.)
std::optional<SystemError> ReplaceFileWhole(const std::filesystem::path& path,
                                            std::string_view bytes);

}  // namespace orvane::platform
