/*
 * Paints the button as QPushButton does and then, on a default button, hands the style's focus
 * rectangle to DrawFocusFrame(), on top of the bevel.
 */
#include "app/widgets/command_button.h"

#include "app/widgets/focus_frame.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace hourvane {

void CommandButton::paintEvent(QPaintEvent *event) {
    QPushButton::paintEvent(event);
    if (isDefault()) {
        QStyleOptionButton button;
        initStyleOption(&button);
        DrawFocusFrame(*this,
                       style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this));
    }
}

} // namespace hourvane
