#include "app/widgets/window_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QWindow>
#include <windows.h>
#endif

namespace hourvane {

#ifdef Q_OS_WIN
namespace {

// Qt's frame geometry on Windows leaves out the resizing border that Windows
// 10 and later draw invisible, and counts it off every frame, resizable or
// not; Windows counts the whole frame in a window's size (GetWindowRect). So
// the window's own two rectangles give the frame, in the screen's pixels.
int SystemFrameWidth(QWidget &window) {
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer{};
    RECT client{};
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client)) {
        return 0;
    }
    const long nativeFrame = (outer.right - outer.left) - (client.right - client.left);
    return qRound(static_cast<double>(nativeFrame) / window.windowHandle()->devicePixelRatio());
}

} // namespace
#endif

int FrameWidth(QWidget &window) {
#ifdef Q_OS_WIN
    // The other platforms of a Windows build (offscreen) have no system
    // window to measure.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        return SystemFrameWidth(window);
    }
#endif
    return window.frameGeometry().width() - window.geometry().width();
}

} // namespace hourvane
