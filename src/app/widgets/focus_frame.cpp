/*
 * Paints a focus frame through the widget's style, the whole-widget form passing its rectangle to
 * the other.
 */
#include "app/widgets/focus_frame.h"

#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace hourvane {

void DrawFocusFrame(QWidget &widget) {
    DrawFocusFrame(widget, widget.rect());
}

void DrawFocusFrame(QWidget &widget, const QRect &area) {
    if (!widget.hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    // This also sets the rectangle to the whole widget, so the area must come after it.
    option.initFrom(&widget);
    option.rect = area;
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    // A widget takes one active painter at a time: the caller's must have ended.
    QPainter painter(&widget);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

} // namespace hourvane
