// Orvane: the application's one error report.
#pragma once

#include <QString>
#include <functional>

namespace orvane::ui {

// The caption of the program's message boxes and its application name.
inline const QString ApplicationTitle = QStringLiteral("Orvane");

// The message as reported: a full stop is appended when its last character's code is above that
// of the full stop (46).
QString ErrorReportText(const QString& message);

// Shows a message box: critical icon, captioned with the application title, one OK button.
void ShowErrorBox(const QString& text);

// Reports an error to the user, with the full-stop rule applied. Every error of the windows goes
// through here.
void ReportError(const QString& message);

// Replaces what ReportError shows the text with (tests record it instead of opening a box); an
// empty function restores the message box. Returns the one that was in place.
using ErrorReporter = std::function<void(const QString& text)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

}  // namespace orvane::ui
