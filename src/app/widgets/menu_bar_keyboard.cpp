#include "app/widgets/menu_bar_keyboard.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace hourvane {
namespace {

// Watches the bar for the keyboard coming to it without a menu, and its
// menus for Escape.
class KeyboardReturn final : public QObject {
public:
    explicit KeyboardReturn(QMenuBar &bar)
        : QObject(&bar)
        , bar_(bar) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &bar_) {
            // The bar takes the keyboard for its menus with this reason; with
            // no menu open it came by Alt alone, or by Escape in a menu that
            // the mouse had opened.
            if (event->type() == QEvent::FocusIn &&
                static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason &&
                QApplication::activePopupWidget() == nullptr) {
                leave();
            }
            return false;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
            // The menu closes as it would; the bar, which it leaves holding
            // the keyboard, then lets it go.
            watched->event(event);
            if (QApplication::activePopupWidget() == nullptr && bar_.hasFocus()) {
                leave();
            }
            return true;
        }
        return false;
    }

private:
    // Escape on the bar is Qt's own way out of its keyboard mode: the focus
    // goes back where it was before.
    void leave() {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar_, &escape);
    }

    QMenuBar &bar_;
};

} // namespace

void ReturnKeyboardFromMenuBar(QMenuBar &bar) {
    auto *keyboardReturn = new KeyboardReturn(bar);
    bar.installEventFilter(keyboardReturn);
    for (const QAction *title : bar.actions()) {
        if (QMenu *menu = title->menu(); menu != nullptr) {
            menu->installEventFilter(keyboardReturn);
        }
    }
}

} // namespace hourvane
