#include "app/widgets/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace hourvane {
namespace {

// The window's state changes as soon as the request is made, before the
// window system has acted on it; taken back then, the request and its
// reversal reach the compositor together. The window system's window exists
// once the window is shown.
class StayUnmaximised final : public QObject {
public:
    explicit StayUnmaximised(QWidget &window)
        : QObject(&window)
        , window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            QWindow *shown = window_.windowHandle();
            connect(shown, &QWindow::windowStateChanged, this, [shown](Qt::WindowState) {
                const Qt::WindowStates states = shown->windowStates();
                if (states.testFlag(Qt::WindowMaximized)) {
                    shown->setWindowStates(states & ~Qt::WindowMaximized);
                }
            });
        }
        return false;
    }

private:
    QWidget &window_;
};

} // namespace

void CenterOnScreen(QWidget *window) {
    const QScreen *screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void UseMinimiseOnlyFrame(QWidget *window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    KeepFromBeingMaximised(window);
}

void KeepFromBeingMaximised(QWidget *window) {
    new StayUnmaximised(*window);
}

} // namespace hourvane
