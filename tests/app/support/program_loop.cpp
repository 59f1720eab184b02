#include "support/program_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace hourvane::testing {

namespace {

// Notes whether the program asked to end: quit() sends the application a
// Quit event.
class QuitWatch : public QObject {
public:
    bool asked = false;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            asked = true;
        }
        return false;
    }
};

} // namespace

int RunProgramLoop(const std::function<void()> &action, std::chrono::milliseconds guard) {
    QuitWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    // Ending the loop after an end the program asked for would overwrite
    // its code: only a loop left running is ended here.
    QTimer::singleShot(0, &watch, [&] {
        action();
        if (!watch.asked) {
            QCoreApplication::exit(kProgramGoesOn);
        }
    });
    QTimer guardTimer;
    guardTimer.setSingleShot(true);
    QObject::connect(&guardTimer, &QTimer::timeout, &watch,
                     [] { QCoreApplication::exit(kProgramGoesOn); });
    guardTimer.start(guard);
    const int code = QCoreApplication::exec();
    QCoreApplication::instance()->removeEventFilter(&watch);
    return code;
}

} // namespace hourvane::testing
