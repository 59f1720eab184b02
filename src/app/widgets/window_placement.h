#pragma once

class QWidget;

namespace hourvane {

// Moves a window, before it is first shown, to the middle of the screen it
// will appear on.
void CenterOnScreen(QWidget *window);

// A fixed single border with a minimise button but no maximise button, as the
// program's ordinary windows have; the window is kept from being maximised.
void UseMinimiseOnlyFrame(QWidget *window);

} // namespace hourvane
