/*
 * Completes the wording of error messages and shows them in a modal box.
 */
#include "shared/error_report.h"

#include <QMessageBox>

#include "orvane/conversion.h"

namespace orvane::ui {

QString ErrorReportText(const QString& message) {
    // back() must not be called on an empty string, so emptiness is tested first.
    if (!message.isEmpty() && NeedsFullStop(message.back().unicode())) {
        return message + u'.';
    }
    return message;
}

void ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace orvane::ui
