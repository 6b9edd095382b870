#include "profile_report.h"

#include <QPainter>

namespace orvane::ui {

QPageSize ReportPageSize(const QLocale&) {
    return QPageSize(QPageSize::A4);
}

void PaintReport(QPainter&, const QRectF&, const Reading&) {}

QByteArray ReportPdf(const Reading&, const QPageSize&) {
    return {};
}

std::optional<QString> PrintReport(QPrinter&, const Reading&) {
    return std::nullopt;
}

}  // namespace orvane::ui
