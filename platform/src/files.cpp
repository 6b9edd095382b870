/*
 * Tells what stands at a path and writes bytes to it, with Windows' calls or POSIX ones, whichever
 * the build selects. Both ways of writing pass their bytes through WriteAll's loop and keep the
 * first failure's code, and the file is closed whether or not the write succeeded. Replacing goes
 * in a fixed order: temporary file, write, flush, close, rename. Once something has failed, the
 * remaining flush and rename are skipped and the temporary file is removed.
 */
#include "orvane/platform/files.h"

#include <algorithm>
#include <string>

#include "orvane/platform/streams.h"
#include "system_calls.h"

#if defined(_WIN32)
// Windows: its own error codes and file handles.
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orvane::platform {

#if defined(_WIN32)

SystemError FolderError() {
    return SystemError{ERROR_ACCESS_DENIED};
}

Place PlaceAt(const std::filesystem::path& path) {
    // Opened for no access at all, which reads nothing and changes nothing; the flag lets a
    // folder be opened too. Whatever cannot be opened counts as nothing: saving there reports why.
    const HANDLE handle =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return Place::Nothing;
    }
    Place place = Place::Device;
    if (GetFileType(handle) == FILE_TYPE_DISK) {
        BY_HANDLE_FILE_INFORMATION information{};
        // An object on disk whose attributes cannot be read counts as a file, not as a folder.
        const bool folder = GetFileInformationByHandle(handle, &information) != 0 &&
                            (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        place = folder ? Place::Folder : Place::File;
    }
    CloseHandle(handle);
    return place;
}

namespace {

std::optional<SystemError> WriteHandle(HANDLE handle, std::string_view bytes) {
    return WriteAll(
        bytes,
        [handle](std::string_view rest) {
            // WriteFile takes its size as a DWORD, so one call gets at most 1 GiB (1u << 30) and
            // WriteAll hands over the rest: 2.5 GiB goes in calls of 1, 1 and 0.5 GiB when each is
            // written in full.
            const auto size = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1u << 30));
            DWORD written = 0;
            if (const auto code = FailureOf(
                    [&] { return WriteFile(handle, rest.data(), size, &written, nullptr) != 0; })) {
                return Transfer<SystemError>{0, *code};
            }
            return Transfer<SystemError>{written};
        },
        WriteFault());
}

}  // namespace

std::optional<SystemError> WriteIntoDevice(const std::filesystem::path& path,
                                           std::string_view bytes) {
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    std::optional<SystemError> failure = WriteHandle(handle, bytes);
    // The handle is closed even after a failed write, whose code then stands over one from
    // closing.
    if (CloseHandle(handle) == 0 && !failure) {
        failure = LastError();
    }
    return failure;
}

std::optional<SystemError> ReplaceFileWhole(const std::filesystem::path& path,
                                            std::string_view bytes) {
    // A name of the process's own beside the file; one left by a process that was killed is
    // stepped over.
    std::wstring temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = path.native() + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                    std::to_wstring(attempt) + L".tmp";
        handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a name that is taken leads to another try; any other failure ends the search at
        // once. Attempts run from 0 to 100, so after 101 taken names the answer is
        // ERROR_FILE_EXISTS.
        if (handle == INVALID_HANDLE_VALUE &&
            (GetLastError() != ERROR_FILE_EXISTS || attempt == 100)) {
            return LastError();
        }
    }
    std::optional<SystemError> failure = WriteHandle(handle, bytes);
    if (!failure && FlushFileBuffers(handle) == 0) {
        failure = LastError();
    }
    // Closed before the rename, because the file was opened with no sharing and Windows would
    // refuse to move it while this handle is open.
    if (CloseHandle(handle) == 0 && !failure) {
        failure = LastError();
    }
    if (!failure && MoveFileExW(temporary.c_str(), path.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        failure = LastError();
    }
    // The failure's code was taken before this, so an error of the deletion cannot replace it.
    if (failure) {
        DeleteFileW(temporary.c_str());
    }
    return failure;
}

#else

SystemError FolderError() {
    return SystemError{EISDIR};
}

Place PlaceAt(const std::filesystem::path& path) {
    struct stat status {};
    // A link whose target is missing makes stat fail too, so it counts as nothing.
    if (::stat(path.c_str(), &status) != 0) {
        return Place::Nothing;
    }
    if (S_ISDIR(status.st_mode)) {
        return Place::Folder;
    }
    return S_ISREG(status.st_mode) ? Place::File : Place::Device;
}

std::optional<SystemError> WriteIntoDevice(const std::filesystem::path& path,
                                           std::string_view bytes) {
    // Opened without blocking, so that a named pipe nobody reads fails at once; the writes that
    // follow block as usual.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::optional<SystemError> failure;
    if (const auto code = WriteAll(fd, bytes)) {
        failure = SystemErrorOf(*code);
    }
    if (::close(fd) != 0 && !failure) {
        failure = LastError();
    }
    return failure;
}

std::optional<SystemError> ReplaceFileWhole(const std::filesystem::path& path,
                                            std::string_view bytes) {
    // A bare name such as "notes.txt" has an empty parent path, which open would not accept; its
    // folder is the current one.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // mkstemp makes the file 0600 and its name unused.
    std::string temporary = path.string() + ".XXXXXX";
    // mkostemp puts the name it chose into `temporary` in place of the X's, and the rename and the
    // removal below rely on that.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    std::optional<SystemError> failure;
    if (const auto code = WriteAll(fd, bytes)) {
        failure = SystemErrorOf(*code);
    }
    // Flushed before the rename, since otherwise a crash could leave the path naming a file whose
    // data never reached the disk.
    if (!failure && ::fsync(fd) != 0) {
        failure = LastError();
    }
    if (::close(fd) != 0 && !failure) {
        failure = LastError();
    }
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = LastError();
    }
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // The new name reaches the disk with the folder's own flush; the file is whole either way.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

#endif

}  // namespace orvane::platform
