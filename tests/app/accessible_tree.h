#pragma once

#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QWidget;

namespace hourvane::testing {

// The name a screen reader speaks for the control.
QString SpokenName(QAccessibleInterface *control);

// Whether a screen reader finds the control showing: neither hidden nor off
// the screen, as the platforms' bridges read the state.
bool Showing(QAccessibleInterface *control);

// The object names of everything in the window's accessible tree, the window
// first, in the order a screen reader walks it; "" for an unnamed object.
QStringList ObjectsInTree(QWidget *window);

// Every control in the window's accessible tree that takes input, shows a
// result or text, or takes the keyboard focus, and that a screen reader
// would speak no name for, as "objectName (role)".
QStringList UnnamedControls(QWidget *window);

} // namespace hourvane::testing
