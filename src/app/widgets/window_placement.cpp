/*
 * Centres windows by their outer frame and picks their title-bar buttons, leaving maximise
 * requests to the guard.
 */
#include "app/widgets/window_placement.h"

#include "app/widgets/maximise_guard.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace hourvane {
void CenterOnScreen(QWidget *window) {
    const QScreen *screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // move() places the frame's corner, so the frame is centred, not the client area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void UseMinimiseOnlyFrame(QWidget *window) {
    // Changing flags hides a window already shown, so call this before show().
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    KeepFromBeingMaximised(*window);
}

} // namespace hourvane
