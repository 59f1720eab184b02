// Measures a program's start-up from outside, on an X server: the time from
// exec until its window with a given title is mapped and first painted, and
// the process's peak resident memory after a second of idle.
//
//   hourvane_startup_probe TITLE PROGRAM [ARGUMENTS...]
//
// It watches the root window for new top-level windows and asks the DAMAGE
// extension to report drawing into each; "painted" is the end of the first
// drawing into the titled window once it is mapped: the last drawing before
// 100 ms pass without any (Qt flushes a whole window at once, sometimes twice
// in quick succession).
// The program is neither changed nor told that it is measured. Prints one line:
//   mapped_ms=... painted_ms=... vmhwm_kb=... vmrss_kb=... width=... height=...

#include "probed_program.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <sys/select.h>
#include <thread>

namespace {

using hourvane::bench::Clock;
using hourvane::bench::Fail;
using hourvane::bench::MillisecondsSince;

bool HasTitle(Display *display, Window window, const char *title) {
    char *name = nullptr;
    const bool matches =
        XFetchName(display, window, &name) && name && std::strcmp(name, title) == 0;
    if (name) {
        XFree(name);
    }
    return matches;
}

// Waits up to `timeout` for the next X event; false when none came.
bool NextEvent(Display *display, XEvent &event, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!XPending(display)) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            return false;
        }
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval wait{static_cast<time_t>(micros / 1'000'000),
                     static_cast<suseconds_t>(micros % 1'000'000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
    }
    XNextEvent(display, &event);
    return true;
}

// Windows of the program come and go (and their damage objects with them)
// while the probe still names them; such errors are expected and ignored.
int IgnoreXError(Display *, XErrorEvent *) {
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const char *title = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        return Fail("cannot open the X display");
    }
    int damageEvent = 0;
    int damageError = 0;
    int major = 1;
    int minor = 1;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XDamageQueryVersion(display, &major, &minor)) {
        return Fail("the X server has no DAMAGE extension");
    }
    XSetErrorHandler(IgnoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    hourvane::bench::ProbedProgram program(argv + 2);
    if (!program.started()) {
        return Fail("cannot start the program");
    }

    std::set<Window> watched; // new top-level windows, damage reported
    Window target = 0;
    hourvane::bench::Measured measured;
    double &painted = measured.paintedMs;
    for (;;) {
        XEvent event;
        if (!NextEvent(display, event,
                       painted < 0 ? std::chrono::milliseconds(hourvane::bench::kFirstPaintWait)
                                   : hourvane::bench::kPaintSettle)) {
            if (painted < 0) {
                return Fail("no painted window within 20 s");
            }
            break;
        }
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Damage is asked for as soon as a window exists, before it can
            // be mapped and drawn into.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            watched.insert(event.xcreatewindow.window);
        } else if (event.type == MapNotify && target == 0 &&
                   watched.count(event.xmap.window) != 0 &&
                   HasTitle(display, event.xmap.window, title)) {
            target = event.xmap.window;
            measured.mappedMs = MillisecondsSince(start);
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, target, &attributes);
            measured.width = attributes.width;
            measured.height = attributes.height;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            XDamageSubtract(display, damage.damage, None, None);
            if (damage.drawable == target && target != 0) {
                painted = MillisecondsSince(start);
            }
        }
        if (program.ended()) {
            return Fail("the program ended before its window was painted");
        }
    }

    // The peak resident memory once the program has been idle for a second.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    measured.peakKb = program.peakKilobytes();
    measured.residentKb = program.residentKilobytes();
    XCloseDisplay(display);
    hourvane::bench::Print(measured);
    return 0;
}
