#include "book_file.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

#include "orvane/book/book.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace orvane::book {

namespace {

// The first 100 bytes of every SQLite database file.
constexpr std::size_t HeaderSize = 100;
constexpr char Magic[] = "SQLite format 3";  // and its terminating zero: 16 bytes

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

// Whether a file of `size` bytes can be the database its header describes. The page count in
// the header counts only when the change counter beside it says it is current; a write-ahead
// log beside the file may hold pages the file has not taken yet.
bool FitsHeader(const std::array<unsigned char, HeaderSize>& header, std::uintmax_t size,
                bool logBeside) {
    if (std::memcmp(header.data(), Magic, sizeof Magic) != 0) {
        return false;
    }
    std::uint32_t pageSize = BigEndian(&header[16], 2);
    if (pageSize == 1) {
        pageSize = 65536;
    }
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 ||
        size % pageSize != 0) {
        return false;
    }
    const std::uint32_t pages = BigEndian(&header[28], 4);
    const bool pagesCurrent = pages != 0 && BigEndian(&header[24], 4) == BigEndian(&header[92], 4);
    return !pagesCurrent || logBeside || size >= std::uintmax_t{pages} * pageSize;
}

#ifndef _WIN32
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}
#endif

}  // namespace

std::string PathText(const fs::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

fs::path Beside(const fs::path& path, const char* suffix) {
    fs::path beside = path;
    beside += suffix;
    return beside;
}

namespace {

// One look at the file, its write-ahead log first: a log that goes away after the file's size
// was read may have been checkpointed into the file meanwhile.
FileLook LookOnce(const fs::path& path, std::error_code& error) {
    std::error_code ignored;
    const fs::path log = Beside(path, "-wal");
    const bool logBeside = fs::exists(log, ignored) && fs::file_size(log, ignored) > 0;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        error.clear();
        return FileLook::Missing;
    }
    if (error) {
        return FileLook::NotAFile;
    }
    if (status.type() != fs::file_type::regular) {
        return FileLook::NotAFile;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return FileLook::NotAFile;
    }
    if (size == 0) {
        return FileLook::Empty;
    }
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, HeaderSize> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) {
        if (!file.is_open() || size >= HeaderSize) {
            error = {file.is_open() || errno == 0 ? EIO : errno, std::generic_category()};
            return FileLook::NotAFile;
        }
        return FileLook::NotADatabase;
    }
    return FitsHeader(header, size, logBeside) ? FileLook::Database : FileLook::NotADatabase;
}

}  // namespace

FileLook LookAt(const fs::path& path, std::error_code& error) {
    // Another Orvane that closes the book checkpoints its log into the file, which grows, and
    // then deletes the log: a look at that moment can find a header ahead of the file's size.
    // Such a file is whole again within moments; one cut short stays short.
    FileLook look = LookOnce(path, error);
    for (int again = 0; look == FileLook::NotADatabase && !error && again < 10; ++again) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        look = LookOnce(path, error);
    }
    return look;
}

std::error_code MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::exists(folder, error) || error) {
        return error;
    }
    if (folder.has_relative_path() && folder.parent_path() != folder) {
        if (const std::error_code parent = MakeFolders(folder.parent_path())) {
            return parent;
        }
    }
#ifdef _WIN32
    fs::create_directory(folder, error);
    return error;
#else
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return LastError();
    }
    return {};
#endif
}

std::error_code CreateOwnerOnly(const fs::path& path) {
#ifdef _WIN32
    const int fd =
        ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return {errno, std::generic_category()};
    }
    ::_close(fd);
    return {};
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return LastError();
    }
    ::close(fd);
    return {};
#endif
}

std::error_code LinkNew(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
    // Unlike POSIX rename, Windows' own refuses to replace a file.
    if (::_wrename(from.c_str(), to.c_str()) != 0) {
        std::error_code error;
        return fs::exists(to, error) ? std::make_error_code(std::errc::file_exists)
                                     : std::error_code(errno, std::generic_category());
    }
    return {};
#else
    if (::link(from.c_str(), to.c_str()) == 0) {
        return {};
    }
    if (errno != EPERM && errno != EOPNOTSUPP) {
        return LastError();
    }
    // A file system without hard links: a rename, which would replace a book made meanwhile,
    // after a look that narrows that to the moment between the two.
    std::error_code error;
    if (fs::exists(to, error) || error) {
        return error ? error : std::make_error_code(std::errc::file_exists);
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
#endif
}

std::error_code CopyOwnerOnly(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
    // Windows' own copy answers "invalid argument" for a folder in the way; say what it is.
    std::error_code error;
    if (fs::is_directory(to, error)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return error;
#else
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        return LastError();
    }
    const int target = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (target < 0) {
        const std::error_code error = LastError();
        ::close(source);
        return error;
    }
    // A copy left from an older step may have been made looser by hand.
    std::error_code error;
    if (::fchmod(target, 0600) != 0) {
        error = LastError();
    }
    char buffer[65536];
    while (!error) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            if (got < 0) {
                error = LastError();
            }
            break;
        }
        error = WriteAll(target, buffer, static_cast<std::size_t>(got));
    }
    if (!error && ::fsync(target) != 0) {
        error = LastError();
    }
    ::close(source);
    if (::close(target) != 0 && !error) {
        error = LastError();
    }
    return error;
#endif
}

std::optional<fs::path> DefaultBookPath() {
#ifdef _WIN32
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0' || !fs::path(appData).is_absolute()) {
        return std::nullopt;
    }
    return fs::path(appData) / L"Orvane" / L"people.sqlite";
#else
    const fs::path file = fs::path("orvane") / "people.sqlite";
    if (const char* data = std::getenv("XDG_DATA_HOME");
        data != nullptr && fs::path(data).is_absolute()) {
        return fs::path(data) / file;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || !fs::path(home).is_absolute()) {
        return std::nullopt;
    }
    return fs::path(home) / ".local" / "share" / file;
#endif
}

}  // namespace orvane::book
