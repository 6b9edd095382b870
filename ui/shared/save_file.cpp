#include "shared/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <string_view>

#include "orvane/platform/failures.h"
#include "orvane/platform/files.h"
#include "orvane/platform/streams.h"

namespace orvane::ui {

namespace {

// A save's failure as the report words it.
QString Failure(platform::SystemError code) {
    return QString::fromStdString(platform::FailureText(code));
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

std::optional<QString> SaveFileReplacing(const QString& path, const QByteArray& bytes,
                                         bool ownerOnly) {
    if (path.isEmpty()) {
        return Failure(platform::CodeOf(platform::Problem::InvalidFilename));
    }
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::filesystem::path place = FileSystemPath(path);
    const platform::Place found = platform::PlaceAt(place);
    if (found == platform::Place::Folder) {
        return Failure(platform::FolderError());
    }
    if (found == platform::Place::Device) {
        if (const auto code = platform::WriteIntoDevice(place, text)) {
            return Failure(*code);
        }
        return std::nullopt;
    }
    const bool exists = found == platform::Place::File;
    const QFileInfo info(path);
    // A file the user may not write (on Windows, one marked read-only) is refused before Qt's
    // own check, which says so without a system error code.
    if (exists && !info.isWritable()) {
        return Failure(platform::CodeOf(platform::Problem::AccessDenied));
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
    // report names; a failure Qt finds by itself (no system call failed) is told apart.
    // Unbuffered: every write reaches the system at once, so a full disk shows as a failed
    // write here rather than being lost in a buffer that is flushed later.
    if (const auto code = platform::FailureOf(
            [&file] { return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); })) {
        return Failure(*code);
    }
    // Set on the file being written (the temporary file, which then takes the old one's place).
    if (ownerOnly) {
        if (const auto code = platform::FailureOf([&file] {
                return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            })) {
            file.cancelWriting();
            file.commit();
            return Failure(*code);
        }
    }
    // In pieces of at most 64 KiB. A write that gets nothing through has failed, even if it left
    // no error code.
    static constexpr std::size_t Chunk = 64 * 1024;
    const auto writeSome = [&file](std::string_view rest) {
        qint64 written = 0;
        if (const auto code = platform::FailureOf([&] {
                written =
                    file.write(rest.data(), static_cast<qint64>(std::min(Chunk, rest.size())));
                return written > 0;
            })) {
            return platform::Transfer<platform::SystemError>{0, *code};
        }
        return platform::Transfer<platform::SystemError>{static_cast<std::size_t>(written)};
    };
    if (const auto code = platform::WriteAll(text, writeSome, platform::WriteFault())) {
        // commit() after cancelWriting() deletes the temporary file and keeps the old one; a
        // file written in place it only closes. (Qt's destructor, left to do this, would try to
        // delete a file written in place.)
        file.cancelWriting();
        file.commit();
        return Failure(*code);
    }
    if (const auto code = platform::FailureOf([&file] { return file.commit(); })) {
        return Failure(*code);
    }
    return std::nullopt;
}

QString SaveFolder(const QString& last) {
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents;
    }
    return QDir::homePath();
}

QString PdfFileName(const QString& name) {
    // The characters of the name that the file's name takes.
    constexpr qsizetype NameLimit = 60;
    QString start;
    for (const QChar c : name.left(NameLimit)) {
        const bool forbidden = c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c);
        start += forbidden ? QChar(u'_') : c;
    }
    if (!start.isEmpty() && start.back().isHighSurrogate()) {
        start.chop(1);  // half of a character cut in two
    }
    start = start.trimmed();
    const QString rest = QStringLiteral("numerology profile.pdf");
    return start.isEmpty() ? rest : start + QStringLiteral(" - ") + rest;
}

}  // namespace orvane::ui
