#pragma once

#include <QProcess>
#include <QStringList>

namespace hourvane {

class LinesEditor;

namespace testing {

// Starts a typist, a test program from the tests' own folder that types
// lines into a real window, and waits until it says "typed". False when it
// did not start, or ended before it had typed.
bool StartTypist(QProcess &typist, const QString &program, const QStringList &arguments);

// The typist's side: types `lines` into the list as a user would, Return
// between them.
void TypeLines(LinesEditor &durations, const QStringList &lines);

// Says "typed", which StartTypist waits for, and runs the program's event
// loop until the program is ended; returns its exit code.
int SayTypedAndRun();

} // namespace testing
} // namespace hourvane
