#pragma once

#include <QString>
#include <QStringList>

namespace hourvane::testing {

// Runs `script`, a reader of this program through AT-SPI, with `python`,
// and gives the lines it printed: what a screen reader gets. A reader that
// did not end or failed adds a line saying so, which no expected reading
// holds.
QStringList ReadThroughAtSpi(const QString &python, const QString &script);

} // namespace hourvane::testing
