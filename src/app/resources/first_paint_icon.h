#pragma once

class QWidget;

namespace hourvane {

// Makes the program's icon the icon of every window without one of its own,
// once `window` has painted for the first time. The icon is no part of that
// paint, so the window reaches the screen without waiting for it; the window
// system shows the icon a moment later.
void UseProgramIconAfterFirstPaint(QWidget &window);

} // namespace hourvane
