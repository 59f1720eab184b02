#include "app/shell/display_check.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace hourvane {
namespace {

// The handler is a plain function, so the program name it prints has to wait
// in a static; it is set once before the application starts.
std::string &ProgramName() {
    static std::string name = "hourvane";
    return name;
}

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext &, const QString &text) {
    if (type != QtFatalMsg) {
        return; // the platform plugin's own warnings would only repeat the line below
    }
    std::fprintf(stderr,
                 "%s: cannot open a display (%s). Run it in a desktop session, or set "
                 "DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen.\n",
                 ProgramName().c_str(), qPrintable(text.section(QLatin1Char('\n'), 0, 0)));
    std::_Exit(1);
}

} // namespace

void WatchForMissingDisplay(const char *program) {
    ProgramName() = program;
    qInstallMessageHandler(ReportMissingDisplay);
}

void ReleaseDisplayWatch() {
    qInstallMessageHandler(nullptr);
}

} // namespace hourvane
