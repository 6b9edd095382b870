// Orvane: the People window's files: what a file of people is read from and written as, and the
// words for what an import did.
#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "orvane/book/book.h"
#include "orvane/book/exchange.h"
#include "orvane/conversion.h"

namespace orvane::ui {

// The format an export is written in: JSON for a file named *.json, CSV for any other.
book::FileFormat ExportFormat(const QString& path);

// The whole file, or why it cannot be read, naming it.
Result<QByteArray, QString> ReadWholeFile(const QString& path);

// "From people.csv: added 2, updated 1, unchanged 0, refused 1."
QString ImportSummary(const QString& path, const book::ImportCounts& counts, std::size_t refused);

// One line per row refused, "Line 4: The name is empty.", in the file's order.
QString RefusedText(std::span<const book::RefusedRow> refused);

}  // namespace orvane::ui
