// Orvane: saving a text to a file the user chose, without ever leaving a half-written file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane::ui {

// Writes `bytes` to `path`, replacing what was there. A regular file (or a new one) is written
// to a temporary file beside it that replaces it only once every byte is written, so a failed
// save leaves an existing file as it was and creates no partial file; a symbolic link keeps
// pointing where it did and its target is replaced. Where the folder refuses the temporary file
// (no permission to add files) an existing file that the user may write is written in place,
// which a failure midway leaves holding part of the new text. Anything else that exists (a
// device such as /dev/null, a named pipe) is written directly and never replaced. Answers a
// failure in words ("File not found", "File access denied", ..., "I/O error 28"), or nothing
// when all was saved. With `ownerOnly` the file is left readable and writable by its owner alone
// (it holds personal data), from before its first byte is written.
std::optional<QString> SaveFileReplacing(const QString& path, const QByteArray& bytes,
                                         bool ownerOnly = false);

// The folder a save dialog offers: `last` (where the last file went) while it is a folder,
// else the user's documents folder where there is one, else the home folder. A folder that is
// not there would leave the dialog in the folder the program was started from.
QString SaveFolder(const QString& last);

// "JOHN SMITH - numerology profile.pdf", the name a profile of `name` is offered to be kept as:
// the start of the name, without the characters that some system's file names may not hold.
QString PdfFileName(const QString& name);

}  // namespace orvane::ui
