#pragma once

class QMenuBar;

namespace hourvane {

// Lets the menu bar hold the keyboard only while one of its menus is open.
// Qt keeps it in its keyboard mode after Escape closes a menu, and after Alt
// pressed alone; Qt's own style draws nothing for that mode, so the keys
// vanish into the bar while no focus shows anywhere. Here Escape closes the
// menu and gives the keyboard back to the control that had it, and Alt alone
// leaves it there; Alt with a menu's access key still opens the menu, and the
// arrow keys still move from menu to menu. It applies to the menus the bar
// has when it is called.
void ReturnKeyboardFromMenuBar(QMenuBar &bar);

} // namespace hourvane
