#pragma once

class QWidget;

namespace hourvane {

// Moves a window, before it is first shown, to the middle of the screen it
// will appear on.
void CenterOnScreen(QWidget *window);

// A fixed single border with a minimise button but no maximise button, as the
// program's ordinary windows have; the window is kept from being maximised.
void UseMinimiseOnlyFrame(QWidget *window);

// Takes back at once every request to maximise the fixed-size window.
// Where Qt draws the title bar itself (on Wayland), it shows a maximise
// button whatever the window's flags say; a compositor that then maximises
// the window requires it to take the screen's size, which a fixed size
// cannot, and ends the program for breaking the protocol. Asked back before
// the compositor answers, the window is never configured maximised.
void KeepFromBeingMaximised(QWidget *window);

} // namespace hourvane
