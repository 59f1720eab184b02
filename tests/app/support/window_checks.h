#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace hourvane::testing {

// Every caption of a label, button, option or check box below the widget
// that does not fit its control at the current font, as "name: text".
QStringList CaptionsThatDoNotFit(const QWidget *window);

// Writes a picture of the window as it stands into the screenshot folder of
// the build tree, for review.
void SaveScreenshot(QWidget *window, const QString &name);

} // namespace hourvane::testing
