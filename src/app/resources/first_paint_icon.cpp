#include "app/resources/first_paint_icon.h"

#include "app/resources/program_icon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace hourvane {
namespace {

// Watches a window for its first paint event and then, once that paint has
// been handed to the window system, sets the application's window icon.
class IconAfterFirstPaint final : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget &window)
        : QObject(&window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Posted below the priority of repaints: what the window system
            // has the window redraw as it appears (the hover look of the
            // control under the pointer) comes first.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), kAfterRepaints);
        }
        return false;
    }

    void customEvent(QEvent *) override {
        QGuiApplication::setWindowIcon(ProgramIcon());
        deleteLater();
    }

private:
    static constexpr int kAfterRepaints = Qt::LowEventPriority - 1;
};

// Qt's Wayland plug-ins draw the title bar into the window's frames and
// repaint it only with the window's next frame, which a window at rest never
// draws. The title bar shows the icon at one small size, and the window
// system is sent no icon, so setting it before the first frame costs that
// frame one small bitmap.
bool TitleBarsDrawnByQt() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

void UseProgramIcon(QWidget &window) {
    if (TitleBarsDrawnByQt()) {
        QGuiApplication::setWindowIcon(ProgramIcon());
    } else {
        new IconAfterFirstPaint(window);
    }
}

} // namespace hourvane
