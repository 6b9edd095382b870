#include "save_system.h"

#include <algorithm>

#if defined(_WIN32)
// Windows: its own error codes and file handles.
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orvane::ui::save_system {

#if defined(_WIN32)

std::optional<Problem> ProblemOf(int code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
            return Problem::FileNotFound;
        case ERROR_PATH_NOT_FOUND:
            return Problem::InvalidFilename;
        case ERROR_TOO_MANY_OPEN_FILES:
            return Problem::TooManyOpenFiles;
        case ERROR_ACCESS_DENIED:
            return Problem::AccessDenied;
        default:
            return std::nullopt;
    }
}

void ClearLastError() {
    SetLastError(ERROR_SUCCESS);
}

int LastError() {
    const DWORD code = GetLastError();
    return code != ERROR_SUCCESS ? static_cast<int>(code) : ERROR_WRITE_FAULT;
}

int ErrorFor(Problem problem) {
    switch (problem) {
        case Problem::FileNotFound:
            return ERROR_FILE_NOT_FOUND;
        case Problem::InvalidFilename:
            return ERROR_PATH_NOT_FOUND;
        case Problem::TooManyOpenFiles:
            return ERROR_TOO_MANY_OPEN_FILES;
        case Problem::AccessDenied:
            break;
    }
    return ERROR_ACCESS_DENIED;
}

int FolderError() {
    return ERROR_ACCESS_DENIED;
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
        const bool folder = GetFileInformationByHandle(handle, &information) != 0 &&
                            (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        place = folder ? Place::Folder : Place::File;
    }
    CloseHandle(handle);
    return place;
}

std::optional<int> WriteIntoDevice(const std::filesystem::path& path, std::string_view bytes) {
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    while (!bytes.empty()) {
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        ClearLastError();
        if (WriteFile(handle, bytes.data(), size, &written, nullptr) == 0 || written == 0) {
            const int code = LastError();
            CloseHandle(handle);
            return code;
        }
        bytes.remove_prefix(written);
    }
    if (CloseHandle(handle) == 0) {
        return LastError();
    }
    return std::nullopt;
}

#else

std::optional<Problem> ProblemOf(int code) {
    switch (code) {
        case ENOENT:
        case ENOTDIR:
            return Problem::FileNotFound;
        case ENAMETOOLONG:
        case EINVAL:
            return Problem::InvalidFilename;
        case EMFILE:
        case ENFILE:
            return Problem::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
            return Problem::AccessDenied;
        default:
            return std::nullopt;
    }
}

void ClearLastError() {
    errno = 0;
}

int LastError() {
    return errno != 0 ? errno : EIO;
}

int ErrorFor(Problem problem) {
    switch (problem) {
        case Problem::FileNotFound:
            return ENOENT;
        case Problem::InvalidFilename:
            return EINVAL;
        case Problem::TooManyOpenFiles:
            return EMFILE;
        case Problem::AccessDenied:
            break;
    }
    return EACCES;
}

int FolderError() {
    return EISDIR;
}

Place PlaceAt(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return Place::Nothing;
    }
    if (S_ISDIR(status.st_mode)) {
        return Place::Folder;
    }
    return S_ISREG(status.st_mode) ? Place::File : Place::Device;
}

std::optional<int> WriteIntoDevice(const std::filesystem::path& path, std::string_view bytes) {
    // Opened without blocking, so that a named pipe nobody reads fails at once; the writes that
    // follow block as usual.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write that gets nothing through has failed even if it names no error.
            const int code = written < 0 ? LastError() : EIO;
            ::close(fd);
            return code;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(fd) != 0) {
        return LastError();
    }
    return std::nullopt;
}

#endif

}  // namespace orvane::ui::save_system
