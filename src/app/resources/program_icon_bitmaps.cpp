// The program icon where the build drew it into bitmaps, one for each size
// a window asks for (cross_build_icon.cmake); Qt takes the bitmap of the
// size asked for, or scales the nearest one.
#include "app/resources/program_icon.h"

#include <QString>
#include <array>

namespace hourvane {
namespace {

constexpr std::array kIconPixels{HOURVANE_ICON_PIXELS};

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (const int pixels : kIconPixels) {
        icon.addFile(QStringLiteral(":/hourvane/icons/%1.png").arg(pixels), QSize(pixels, pixels));
    }
    return icon;
}

} // namespace hourvane
