// Orvane: the fixed texts and addresses of the command menu and the information panel.
#pragma once

#include <QString>
#include <array>

namespace orvane::ui {

// The help text: six lines joined by CR LF, no line end after the last. Lines 2, 4 and 5 hold a
// single space each. The last line stays ASCII, so a saved copy is the same bytes everywhere.
inline const QString HelpText = QStringLiteral(
    "Enter  a name in the top field.  You will immediately see the numerical assignments.\r\n"
    " \r\n"
    "As you alter the name or select either of the two systems, the program will immediately "
    "adjust the numerical equivalents.\r\n"
    " \r\n"
    " \r\n"
    "Orvane (c) 2026 the Orvane developers. You may copy and give away Orvane freely.");

// The interpretation placeholder: an empty first line, then the sentence.
inline const QString InterpretationPlaceholder =
    QStringLiteral("\r\nThis is the Interpretation holder.");

// The page that each link of the information panel opens, top row first. A link's caption is
// not its address: the third one names another site than the one its page is on.
inline constexpr std::array<const char*, 4> LinkAddresses = {
    "https://www.orvane.example/moon/index.html",
    "https://www.orvane.example/meanings/index.html",
    "https://www.orvane.example/tally/index.html",
    "https://www.orvane.example/letters/index.html",
};

}  // namespace orvane::ui
