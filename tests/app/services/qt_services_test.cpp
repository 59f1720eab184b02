#include "app/services/qt_program_starter.h"
#include "platform/filesystem_file_test.h"
#include "platform/stand_in/stand_in_registry.h"
#include "platform/stand_in/system_info_programs.h"
#include "platform/sys_info.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace hourvane;

// The Qt starter against real programs: small shell scripts that leave a
// marker file beside themselves to prove they ran.
class QtServicesTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void startsAProgramInAFolderWithBlanksAndQuotes();
    void passesTheArgumentsAsTheCommandLineGroupsThem();
    void doesNotStartWhatIsMissingOrEmpty_data();
    void doesNotStartWhatIsMissingOrEmpty();
    void systemInfoStartsAListedProgramFromThePath();
    void fileTestFindsFilesButNotFolders();

private:
    // A script that writes its first argument into "<script>.ran".
    QString script(const QString &folder, const QString &name);
    static QString readMarker(const QString &script);

    std::unique_ptr<QTemporaryDir> root_;
};

void QtServicesTest::init() {
    // Assigning the new folder destroys the preceding one and removes it from disk, so no marker
    // from an earlier test or data row can satisfy a later one.
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
}

QString QtServicesTest::script(const QString &folder, const QString &name) {
    const QString dir = root_->filePath(folder);
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    // The rename comes last: once "<script>.ran" exists it holds the whole argument, so a test
    // that has seen the file can read it at once.
    file.write(
        "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.ran.part\" && mv \"$0.ran.part\" \"$0.ran\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString QtServicesTest::readMarker(const QString &script) {
    QFile marker(script + QStringLiteral(".ran"));
    return marker.open(QIODevice::ReadOnly) ? QString::fromUtf8(marker.readAll()) : QString();
}

void QtServicesTest::startsAProgramInAFolderWithBlanksAndQuotes() {
    const QString path = script(QStringLiteral("my \"own\" tools"), QStringLiteral("hardinfo"));
    QVERIFY(!path.isEmpty());
    QtProgramStarter starter;
    QVERIFY(starter.start(CommandLineFor(path.toStdString())));
    QTRY_VERIFY(QFile::exists(path + QStringLiteral(".ran")));
}

void QtServicesTest::passesTheArgumentsAsTheCommandLineGroupsThem() {
    const QString path = script(QStringLiteral("bin"), QStringLiteral("tool"));
    QtProgramStarter starter;
    // The quotes make one argument of "two words", which arrives as $1; third becomes $2, which
    // the script ignores. Splitting at each blank would leave only the first word in the marker.
    QVERIFY(starter.start(path.toStdString() + " \"two words\" third"));
    QTRY_VERIFY(QFile::exists(path + QStringLiteral(".ran")));
    QCOMPARE(readMarker(path), QStringLiteral("two words"));
}

void QtServicesTest::doesNotStartWhatIsMissingOrEmpty_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("missing program") << QStringLiteral("/nonexistent/hourvane/hardinfo");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("number text") << QStringLiteral("&h000001");
}

void QtServicesTest::doesNotStartWhatIsMissingOrEmpty() {
    QFETCH(QString, commandLine);
    QtProgramStarter starter;
    QVERIFY(!starter.start(commandLine.toStdString()));
}

void QtServicesTest::systemInfoStartsAListedProgramFromThePath() {
    const QString path = script(QStringLiteral("bin"), QStringLiteral("gnome-system-monitor"));
    // The first folder on the path is not created, so the lookup has to pass over it and go on to
    // the second, where the script lies.
    const std::string searchPath = root_->filePath(QStringLiteral("empty")).toStdString() + ":" +
                                   QFileInfo(path).absolutePath().toStdString();
    StandInRegistry registry(searchPath);
    QtProgramStarter programs;
    FilesystemFileTest files;

    const SysInfoOutcome outcome = StartSysInfo({registry, programs, files});

    QCOMPARE(outcome, SysInfoOutcome::Started);
    QTRY_VERIFY(QFile::exists(path + QStringLiteral(".ran")));
}

void QtServicesTest::fileTestFindsFilesButNotFolders() {
    const QString path = script(QStringLiteral("bin"), QStringLiteral("MSINFO32.EXE"));
    FilesystemFileTest files;
    QVERIFY(files.exists(path.toStdString()));
    // script() has made the bin folder, so a refusal here comes from its being a folder; the next
    // line covers a path where nothing exists.
    QVERIFY(!files.exists(root_->filePath(QStringLiteral("bin")).toStdString()));
    QVERIFY(!files.exists(root_->filePath(QStringLiteral("none")).toStdString()));
    QVERIFY(!files.exists(""));
}

QTEST_GUILESS_MAIN(QtServicesTest)
#include "qt_services_test.moc"
