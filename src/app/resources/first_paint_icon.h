#pragma once

class QWidget;

namespace hourvane {

// Makes the program's icon the icon of every window without one of its own;
// called before `window`, the first window, is shown. Where the window
// system draws the title bars (X11, Windows), the icon is set once `window`
// has painted for the first time: it is no part of that paint, so the window
// reaches the screen without waiting for it, and the window system shows the
// icon a moment later. Where Qt draws them into the windows' own frames
// (Wayland), it is set at once: a title bar drawn without the icon would lack
// it until the window next repaints.
void UseProgramIcon(QWidget &window);

} // namespace hourvane
