/*
 * Turns plain Left and Right into single steps, leaves other keys to QScrollBar, and paints a
 * focus frame over the finished bar.
 */
#include "app/date/horizontal_scroll_bar.h"

#include "app/widgets/focus_frame.h"

#include <QKeyEvent>

namespace hourvane {

HorizontalScrollBar::HorizontalScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent) {}

void HorizontalScrollBar::keyPressEvent(QKeyEvent *event) {
    if (event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Left) {
            // Going through triggerAction keeps the value within the bar's range at either end.
            triggerAction(SliderSingleStepSub);
            return;
        }
        if (event->key() == Qt::Key_Right) {
            triggerAction(SliderSingleStepAdd);
            return;
        }
    }
    QScrollBar::keyPressEvent(event);
}

void HorizontalScrollBar::paintEvent(QPaintEvent *event) {
    QScrollBar::paintEvent(event);
    DrawFocusFrame(*this);
}

} // namespace hourvane
