#pragma once

#include <QString>
#include <string_view>

namespace hourvane {

// The core's texts are UTF-8; this is the one place they become Qt's.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace hourvane
