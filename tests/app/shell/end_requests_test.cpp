#include "support/files.h"
#include "support/typist.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

using hourvane::testing::FileBytes;

// The program asked to end by a signal, as the desktop asks at logout,
// systemd at shutdown and a terminal when it closes or Ctrl+C is pressed.
class EndRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void aSignalSavesTheLastEditAndEndsAsFileExit_data();
    void aSignalSavesTheLastEditAndEndsAsFileExit();
};

void EndRequestsTest::aSignalSavesTheLastEditAndEndsAsFileExit_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void EndRequestsTest::aSignalSavesTheLastEditAndEndsAsFileExit() {
    QFETCH(int, signal);
    // The user's folders, in a folder of the test's own.
    const QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        environment.insert(QString::fromLatin1(folder), home.filePath(QString::fromLatin1(folder)));
    }
    const QString kept = QDir(home.filePath(QStringLiteral("XDG_DATA_HOME")))
                             .filePath(QStringLiteral("Hourvane v2/time-sum.txt"));

    QProcess program;
    program.setProcessEnvironment(environment);
    QVERIFY(hourvane::testing::StartTypist(program, QStringLiteral("program_typist"),
                                           {QStringLiteral("1:30"), QStringLiteral("45m")}));
    // At once, while the list waits for the typing to pause to be kept.
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(FileBytes(kept), QByteArray("1:30\n45m\n"));
}

QTEST_MAIN(EndRequestsTest)
#include "end_requests_test.moc"
