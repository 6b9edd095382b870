/*
 * Turns files of people into bytes and import results into text for the window. Failures come back
 * as a message in place of the bytes, so the caller decides how to show them.
 */
#include "people/people_files.h"

#include <QFile>
#include <QFileInfo>

#include "shared/engine_text.h"

namespace orvane::ui {

book::FileFormat ExportFormat(const QString& path) {
    // QFileInfo takes the suffix after the last dot: people.JSON is written as JSON,
    // people.json.txt as CSV.
    return QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0
               ? book::FileFormat::Json
               : book::FileFormat::Csv;
}

Result<QByteArray, QString> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("%1 cannot be read: %2.")
            .arg(QFileInfo(path).fileName(), file.errorString());
    }
    QByteArray bytes = file.readAll();
    // readAll returns what it got before a failure, so a file that breaks off halfway is told from
    // a complete one by the error state alone.
    if (file.error() != QFileDevice::NoError) {
        return QStringLiteral("%1 cannot be read: %2.")
            .arg(QFileInfo(path).fileName(), file.errorString());
    }
    return bytes;
}

QString ImportSummary(const QString& path, const book::ImportCounts& counts, std::size_t refused) {
    return QStringLiteral("From %1: added %2, updated %3, unchanged %4, refused %5.")
        .arg(QFileInfo(path).fileName())
        .arg(counts.added)
        .arg(counts.updated)
        .arg(counts.unchanged)
        .arg(refused);
}

QString RefusedText(std::span<const book::RefusedRow> refused) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(refused.size()));
    for (const book::RefusedRow& row : refused) {
        lines << QStringLiteral("Line %1: %2").arg(row.line).arg(FromEngine(row.why));
    }
    return lines.join(u'\n');
}

}  // namespace orvane::ui
