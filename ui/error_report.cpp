/*
 * Puts error texts through the full-stop rule, then hands them to one process-wide reporter
 * function, or to a modal message box while that function is empty.
 */
#include "error_report.h"

#include <QMessageBox>

namespace orvane::ui {

namespace {
ErrorReporter& Reporter() {
    static ErrorReporter reporter;
    return reporter;
}
}  // namespace

QString ErrorReportText(const QString& message) {
    // "Disk full" gains a stop; "Done." and "Done!" (33) stay unchanged. The empty check comes
    // first because back() needs a character.
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, text, QMessageBox::Ok);
    box.exec();
}

void ReportError(const QString& message) {
    const QString text = ErrorReportText(message);
    if (Reporter()) {
        Reporter()(text);
    } else {
        ShowErrorBox(text);
    }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    ErrorReporter previous = std::move(Reporter());
    Reporter() = std::move(reporter);
    return previous;
}

}  // namespace orvane::ui
