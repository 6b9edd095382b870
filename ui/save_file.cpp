#include "save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <string_view>

#include "save_system.h"

namespace orvane::ui {

namespace {

std::optional<SaveError> Failure(int code) {
    return SaveError{code, SaveErrorMessage(code)};
}

// The name as the system spells it, converted the way Qt converts it for its own file calls:
// UTF-16 as it is on Windows, elsewhere the bytes of the file name encoding (a conversion from
// UTF-16 by the standard library would throw on a lone surrogate).
std::filesystem::path FileSystemPath(const QString& path) {
#if defined(Q_OS_WIN)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace

QString SaveErrorMessage(int code) {
    if (const auto problem = save_system::ProblemOf(code)) {
        switch (*problem) {
            case save_system::Problem::FileNotFound:
                return QStringLiteral("File not found");
            case save_system::Problem::InvalidFilename:
                return QStringLiteral("Invalid filename");
            case save_system::Problem::TooManyOpenFiles:
                return QStringLiteral("Too many open files");
            case save_system::Problem::AccessDenied:
                return QStringLiteral("File access denied");
        }
    }
    return QStringLiteral("I/O error %1").arg(code);
}

std::optional<SaveError> SaveFileReplacing(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        return Failure(save_system::ErrorFor(save_system::Problem::InvalidFilename));
    }
    const std::filesystem::path place = FileSystemPath(path);
    const save_system::Place found = save_system::PlaceAt(place);
    if (found == save_system::Place::Folder) {
        return Failure(save_system::FolderError());
    }
    if (found == save_system::Place::Device) {
        if (const auto code = save_system::WriteIntoDevice(
                place,
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
            return Failure(*code);
        }
        return std::nullopt;
    }
    const bool exists = found == save_system::Place::File;
    const QFileInfo info(path);
    // A file the user may not write (on Windows, one marked read-only) is refused before Qt's
    // own check, which says so without a system error code.
    if (exists && !info.isWritable()) {
        return Failure(save_system::ErrorFor(save_system::Problem::AccessDenied));
    }

    // The file that gets replaced is the link's target, so that the link stays as it is.
    QString target = path;
    if (info.isSymbolicLink()) {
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
    // A failed open, write or commit leaves the system's error code behind, which is what the
    // report names; cleared first, so that a failure Qt finds by itself (no system call failed)
    // is told apart.
    save_system::ClearLastError();
    // Unbuffered: every write reaches the system at once, so a full disk shows as a failed
    // write here rather than being lost in a buffer that is flushed later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Failure(save_system::LastError());
    }
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype done = 0; done < bytes.size();) {
        save_system::ClearLastError();
        const qint64 written =
            file.write(bytes.constData() + done, std::min(Chunk, bytes.size() - done));
        if (written <= 0) {
            // A short write with no error is followed by one that reports it; a write that
            // gets nothing through has failed even if no error number was set.
            const int code = save_system::LastError();
            // commit() after cancelWriting() deletes the temporary file and keeps the old one;
            // a file written in place it only closes. (Qt's destructor, left to do this, would
            // try to delete a file written in place.)
            file.cancelWriting();
            file.commit();
            return Failure(code);
        }
        done += written;
    }
    save_system::ClearLastError();
    if (!file.commit()) {
        return Failure(save_system::LastError());
    }
    return std::nullopt;
}

}  // namespace orvane::ui
