// Orvane: the application's error report.
#pragma once

#include <QString>
#include <functional>

namespace orvane::ui {

// The caption of the program's message boxes and its application name.
inline const QString ApplicationTitle = QStringLiteral("Orvane");

// The message as reported, with the full stop that error reports get (see NeedsFullStop).
QString ErrorReportText(const QString& message);

// Shows a message box: critical icon, captioned with the application title, one OK button.
void ShowErrorBox(const QString& text);

// Shows the text of an error report to the user; ShowErrorBox in the program.
using ErrorReporter = std::function<void(const QString& text)>;

}  // namespace orvane::ui
