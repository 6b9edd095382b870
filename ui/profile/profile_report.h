// Orvane: the reading as a report, kept as PDF or printed: a page of the person's reading, and
// with a second person a page of the two side by side.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <optional>

#include "orvane/compatibility.h"
#include "profile/profile_reading.h"

class QPainter;
class QPrinter;

namespace orvane::ui {

// The paper the report is laid out for: Letter where the locale's country uses it, A4
// everywhere else.
QPageSize ReportPageSize(const QLocale& locale);

// Paints the reading onto one page of `painter`'s device, inside `page` (in the device's
// coordinates): the name, the date, the rules, each number with its working and meaning, the
// inclusion chart, and the program's name and version at the foot.
void PaintReport(QPainter& painter, const QRectF& page, const Reading& reading);

// The report as the bytes of a PDF whose text can be searched and copied: one page of the
// reading; or, of a pair, the first person's page and a page of the two side by side. Empty if
// the PDF could not be made.
QByteArray ReportPdf(const Reading& reading, const QPageSize& pageSize);
QByteArray ReportPdf(const PairReading& pair, const QPageSize& pageSize);

// What is reported when ReportPdf could not make the PDF.
inline const QString ReportFailedText = QStringLiteral("The report could not be made.");

// What PrintReport reports when the printer could not be used.
inline const QString PrinterFailedText = QStringLiteral("The printer could not be used.");

// Prints the report on `printer`, set up already (the print dialog's choice); the message to
// report when the printer could not be used.
std::optional<QString> PrintReport(QPrinter& printer, const Reading& reading);
std::optional<QString> PrintReport(QPrinter& printer, const PairReading& pair);

}  // namespace orvane::ui
