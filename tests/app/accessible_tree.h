#pragma once

#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QWidget;

namespace hourvane::testing {

// The name a screen reader speaks for the control. A drop-down list on Linux
// is named by the label that it is the buddy of (its own name there is the
// chosen item), every other control by its accessible name.
QString SpokenName(QAccessibleInterface *control);

// Every control in the window's accessible tree that takes input, shows a
// result or text, or takes the keyboard focus, and that a screen reader
// would speak no name for, as "objectName (role)".
QStringList UnnamedControls(QWidget *window);

} // namespace hourvane::testing
