// Orvane: the window's texts and the engine's, converted in one place. The engine takes and
// gives UTF-8 bytes; the window holds QStrings.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string_view>

namespace orvane::ui {

// The engine's UTF-8 text as a QString.
inline QString FromEngine(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Bytes made for the engine (QString::toUtf8, toLatin1), as the engine takes them; `bytes` must
// outlive the view.
inline std::string_view ForEngine(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace orvane::ui
