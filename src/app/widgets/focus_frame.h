#pragma once

class QRect;
class QWidget;

namespace hourvane {

// Draws the style's focus frame while the widget has the keyboard focus, for
// controls that show none of their own (a scroll bar, a light, a picture, a
// locked field) or none that tells focus apart (a default button): without
// it, Tab onto them seems to lose the keyboard. Call it at the end of the
// widget's paint event, around the whole widget or around the area given.
// Like the style's own controls, it shows once the keyboard has moved the
// focus.
void DrawFocusFrame(QWidget &widget);
void DrawFocusFrame(QWidget &widget, const QRect &area);

} // namespace hourvane
