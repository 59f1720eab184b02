#include "support/atspi_reader.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>

namespace hourvane::testing {

QStringList ReadThroughAtSpi(const QString &python, const QString &script) {
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy finished(&reader, &QProcess::finished);
    reader.start(python, {script, QString::number(QCoreApplication::applicationPid())});
    // The bridge answers the reader from this thread's event loop, which the
    // spy keeps running while it waits; the reader gives up on its own first.
    if (!reader.waitForStarted() || (!finished.wait(60'000) && finished.isEmpty())) {
        return {QStringLiteral("the reader did not end: ") + reader.errorString()};
    }
    const QString output = QString::fromUtf8(reader.readAllStandardOutput());
    QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        lines << QStringLiteral("the reader failed with status %1").arg(reader.exitCode());
    }
    return lines;
}

} // namespace hourvane::testing
