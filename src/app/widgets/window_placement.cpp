#include "app/widgets/window_placement.h"

#include "app/widgets/maximise_guard.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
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

namespace {

// A fixed size alone does not fix the border on Windows: Qt gives every
// window a resizing frame (WS_THICKFRAME), whose edges show the resize
// cursor, unless it is asked for a dialog's fixed frame. Other platforms
// take their border from the fixed size and leave the hint alone.
constexpr Qt::WindowFlags kFixedBorder = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

} // namespace

void UseMinimiseOnlyFrame(QWidget *window) {
    window->setWindowFlags(Qt::Window | kFixedBorder | Qt::WindowMinimizeButtonHint);
    KeepFromBeingMaximised(*window);
}

void FixClientSizeBelowMenuBar(QMainWindow &window, const QSize &client) {
    // The layout gives a menu bar the height for its width, which counts the
    // style's space below the bar; its size hint leaves that out.
    const int menuBar = window.menuBar()->heightForWidth(client.width());
    window.setFixedSize(client.width(), client.height() + menuBar);
}

void UseFixedDialogFrame(QWidget *window) {
    window->setWindowFlags(Qt::Tool | kFixedBorder);
    KeepFromBeingMaximised(*window);
}

} // namespace hourvane
