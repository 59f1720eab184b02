#pragma once

class QMainWindow;
class QSize;
class QWidget;

namespace hourvane {

// Moves a window, before it is first shown, to the middle of the screen it
// will appear on.
void CenterOnScreen(QWidget *window);

// A fixed single border with a minimise button but no maximise button, as the
// program's ordinary windows have; the window is kept from being maximised.
void UseMinimiseOnlyFrame(QWidget *window);

// Fixes a window with a menu bar at the client size given below its menu
// bar: the menu bar as tall as the window's layout will make it, which on
// some styles (Windows) is a pixel more than its size hint says.
void FixClientSizeBelowMenuBar(QMainWindow &window, const QSize &client);

// A fixed dialog border with the close box alone, as the About window has:
// a tool window, kept out of the taskbar, and kept from being maximised.
void UseFixedDialogFrame(QWidget *window);

} // namespace hourvane
