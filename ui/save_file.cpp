#include "save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

namespace orvane::ui {

namespace {

std::optional<SaveError> Failure(int code) {
    return SaveError{code, SaveErrorMessage(code)};
}

// errno as the last system call left it, or EIO where none was recorded.
int LastError() {
    return errno != 0 ? errno : EIO;
}

// Writes into something that is not a regular file, without ever replacing it. Opened without
// blocking, so a named pipe that nobody reads fails at once instead of hanging the window.
std::optional<SaveError> WriteDirectly(const QByteArray& nativePath, const QByteArray& bytes) {
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return Failure(LastError());
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            const int code = written < 0 ? LastError() : EIO;
            ::close(fd);
            return Failure(code);
        }
        data += written;
        left -= written;
    }
    if (::close(fd) != 0) {
        return Failure(LastError());
    }
    return std::nullopt;
}

}  // namespace

QString SaveErrorMessage(int code) {
    switch (code) {
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("File not found");
        case ENAMETOOLONG:
        case EINVAL:
            return QStringLiteral("Invalid filename");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Too many open files");
        case EACCES:
        case EPERM:
        case EROFS:
            return QStringLiteral("File access denied");
        default:
            return QStringLiteral("I/O error %1").arg(code);
    }
}

std::optional<SaveError> SaveFileReplacing(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        return Failure(EINVAL);
    }
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat status {};
    const bool exists = ::stat(nativePath.constData(), &status) == 0;  // follows symbolic links
    if (exists) {
        if (S_ISDIR(status.st_mode)) {
            return Failure(EISDIR);
        }
        if (!S_ISREG(status.st_mode)) {
            return WriteDirectly(nativePath, bytes);
        }
    }

    // The file that gets replaced is the link's target, so that the link stays as it is.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    }

    QSaveFile file(target);
    // A folder that refuses new files (the user may not add one) leaves no room for the temporary
    // file. An existing file there that the user may write is then written in place, as the user
    // asked: Qt opens it directly only when making the temporary file failed for want of
    // permission (not on a read-only place), and after its own check that the file is writable.
    // That write cannot be atomic: opening empties the file, so a failure midway (a full disk)
    // leaves it holding only what part of the new text reached the disk, the old contents gone.
    // A new file is never written this way: it fails as the temporary file did.
    file.setDirectWriteFallback(exists);
    errno = 0;
    // Unbuffered: every write reaches the system at once, so a full disk shows as a failed
    // write here rather than being lost in a buffer that is flushed later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Failure(LastError());
    }
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 written =
            file.write(bytes.constData() + done, std::min(Chunk, bytes.size() - done));
        if (written <= 0) {
            // A short write with no error is followed by one that reports it; a write that
            // gets nothing through has failed even if no error number was set.
            const int code = LastError();
            // commit() after cancelWriting() deletes the temporary file and keeps the old one;
            // a file written in place it only closes. (Qt's destructor, left to do this, would
            // try to delete a file written in place.)
            file.cancelWriting();
            file.commit();
            return Failure(code);
        }
        done += written;
    }
    errno = 0;
    if (!file.commit()) {
        return Failure(LastError());
    }
    return std::nullopt;
}

}  // namespace orvane::ui
