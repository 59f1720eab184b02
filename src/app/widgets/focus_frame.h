#pragma once

class QWidget;

namespace hourvane {

// Draws the style's focus frame around the widget while it has the keyboard
// focus, for controls that draw none of their own (a scroll bar, a light, a
// picture): without it, Tab onto them seems to lose the keyboard. Call it at
// the end of the widget's paint event. Like the style's own controls, it
// shows once the keyboard has moved the focus.
void DrawFocusFrame(QWidget &widget);

} // namespace hourvane
