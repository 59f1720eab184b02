#pragma once

class QWidget;

namespace hourvane {

// Moves a window, before it is first shown, to the middle of the screen it
// will appear on.
void CenterOnScreen(QWidget *window);

} // namespace hourvane
