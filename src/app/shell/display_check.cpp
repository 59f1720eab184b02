#include "app/shell/display_check.h"

#include <QByteArray>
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

// What the user can check: which display the program tried to reach.
std::string DisplayInQuestion() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        return "the platform \"" + platform.toStdString() + "\" did not start";
    }
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty()) {
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    return "no connection to " + (wayland.isEmpty() ? "DISPLAY=" + x11.toStdString()
                                                    : "WAYLAND_DISPLAY=" + wayland.toStdString());
}

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext &, const QString &) {
    if (type != QtFatalMsg) {
        return; // the platform plugin's own warnings would only repeat the line below
    }
    // What a person can do to see the windows; a headless platform would show
    // them to nobody.
    std::fprintf(stderr,
                 "%s: cannot open a display (%s); start it in a desktop session (X11 or "
                 "Wayland), from one over ssh -X, or on a virtual X server that a VNC viewer "
                 "shows (Xvfb and x11vnc)\n",
                 ProgramName().c_str(), DisplayInQuestion().c_str());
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
