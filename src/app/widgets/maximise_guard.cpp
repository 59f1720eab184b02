#include "app/widgets/maximise_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace hourvane {
namespace {

// A request to maximise changes the window's state at once, before the
// window system has acted on it; the guard takes it back as soon as the
// event loop runs again. A Wayland compositor answers the request first and
// configures the window maximised: for that while the window may grow,
// allowed to at once, before the answer comes, and it takes its fixed size
// again once the compositor has configured it back. (Taken back before that
// answer, the request would not reach the compositor at all: Qt asks it only
// for what differs from the state it last applied.) The window system's
// window exists once the window is shown.
class MaximiseGuard final : public QObject {
public:
    explicit MaximiseGuard(QWidget &window)
        : QObject(&window)
        , window_(window)
        , compositorConfigures_(QGuiApplication::platformName().startsWith(u"wayland")) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &window_ && event->type() == QEvent::Show && shown_ == nullptr) {
            shown_ = window_.windowHandle();
            connect(shown_, &QWindow::windowStateChanged, this, &MaximiseGuard::stateChanged);
            shown_->installEventFilter(this);
        } else if (watched == shown_ && event->type() == QEvent::WindowStateChange &&
                   event->spontaneous()) {
            // The window system's own word on the state.
            settle();
        }
        return false;
    }

private:
    void stateChanged() {
        if (!shown_->windowStates().testFlag(Qt::WindowMaximized)) {
            return;
        }
        if (compositorConfigures_ && fixedSize_.isEmpty()) {
            fixedSize_ = window_.size();
            window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        QMetaObject::invokeMethod(this, &MaximiseGuard::takeBack, Qt::QueuedConnection);
    }

    void takeBack() {
        const Qt::WindowStates states = shown_->windowStates();
        if (states.testFlag(Qt::WindowMaximized)) {
            shown_->setWindowStates(states & ~Qt::WindowMaximized);
        }
    }

    void settle() {
        if (!fixedSize_.isEmpty() && !shown_->windowStates().testFlag(Qt::WindowMaximized)) {
            window_.setFixedSize(fixedSize_);
            fixedSize_ = {};
        }
    }

    QWidget &window_;
    const bool compositorConfigures_;
    QWindow *shown_ = nullptr;
    // The size to take again, while the window may grow.
    QSize fixedSize_;
};

} // namespace

void KeepFromBeingMaximised(QWidget &window) {
    new MaximiseGuard(window);
}

} // namespace hourvane
