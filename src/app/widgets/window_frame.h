#pragma once

class QWidget;

namespace hourvane {

// The width the window system's frame adds to a shown window on its left and
// right together, in the window's device-independent pixels, as the system
// measures the window from outside: what the window's outer width counts
// beyond its client area.
int FrameWidth(QWidget &window);

} // namespace hourvane
