#pragma once

#include <QProcess>
#include <QStringList>

namespace hourvane::testing {

// Starts a typist, a test program from the tests' own folder that types
// lines into a real window, and waits until it says "typed". False when it
// did not start, or ended before it had typed.
bool StartTypist(QProcess &typist, const QString &program, const QStringList &arguments);

} // namespace hourvane::testing
