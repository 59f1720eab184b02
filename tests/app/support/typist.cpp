/*
 * Both sides of a handshake between a test and a helper program: the helper types its lines,
 * prints a word when done and stays in its event loop, while the test gathers its output until
 * that word arrives, the helper ends or time runs out.
 */
#include "support/typist.h"

#include "app/sum/lines_editor.h"

#include <QApplication>
#include <QDir>
#include <QtTest>
#include <cstdio>

namespace hourvane::testing {

bool StartTypist(QProcess &typist, const QString &program, const QStringList &arguments) {
    typist.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    typist.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
    if (!typist.waitForStarted(30000)) {
        qWarning("%s: %s", qPrintable(program), qPrintable(typist.errorString()));
        return false;
    }
    // Output can arrive in pieces, so it is gathered until the whole word is there.
    QByteArray said;
    const bool typed = QTest::qWaitFor(
        [&] {
            said += typist.readAllStandardOutput();
            return said.contains("typed") || typist.state() != QProcess::Running;
        },
        30000);
    return typed && said.contains("typed") && typist.state() == QProcess::Running;
}

void TypeLines(LinesEditor &durations, const QStringList &lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(&durations, Qt::Key_Return);
        }
        QTest::keyClicks(&durations, lines[i]);
    }
}

int SayTypedAndRun() {
    std::puts("typed");
    // Output to a pipe is buffered: without the flush the word could stay here while the loop
    // runs.
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace hourvane::testing
