#pragma once

class QWidget;

namespace hourvane {

// Keeps a fixed-size window from being maximised: every request to maximise
// it is taken back at once. Where Qt draws the title bar itself (on Wayland)
// it shows a maximise button whatever the window's flags say, and a
// compositor that then maximises the window requires it to take the size it
// offers; a window that kept its fixed size would break the protocol, and
// the compositor would end the program.
void KeepFromBeingMaximised(QWidget &window);

} // namespace hourvane
