// Orvane: text crossing between the engine and the window, in one place each way. The engine
// takes and gives UTF-8 bytes; the window holds QStrings.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string_view>

namespace orvane::ui {

// The engine's text as a QString.
inline QString FromEngine(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A QString as the engine takes it: its UTF-8 bytes, held while this object lives, so that
// `Calculate(ForEngine(text))` hands the engine a view that lasts the call. A character outside
// ASCII becomes bytes above 127, which are neither a letter nor a digit to the engine, as the
// character itself is not.
class ForEngine {
public:
    explicit ForEngine(const QString& text) : bytes_(text.toUtf8()) {}

    operator std::string_view() const {
        return {bytes_.constData(), static_cast<std::size_t>(bytes_.size())};
    }

private:
    QByteArray bytes_;
};

}  // namespace orvane::ui
