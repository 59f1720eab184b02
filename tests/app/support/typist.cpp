#include "support/typist.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

namespace hourvane::testing {

bool StartTypist(QProcess &typist, const QString &program, const QStringList &arguments) {
    typist.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    typist.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
    if (!typist.waitForStarted(30000)) {
        qWarning("%s: %s", qPrintable(program), qPrintable(typist.errorString()));
        return false;
    }
    QByteArray said;
    const bool typed = QTest::qWaitFor(
        [&] {
            said += typist.readAllStandardOutput();
            return said.contains("typed") || typist.state() != QProcess::Running;
        },
        30000);
    return typed && said.contains("typed") && typist.state() == QProcess::Running;
}

} // namespace hourvane::testing
