#include "app/services/qt_program_starter.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace hourvane {

bool QtProgramStarter::start(const std::string &commandLine) {
    // Command lines come from the registry in the system's narrow encoding.
    QStringList words = QProcess::splitCommand(QString::fromLocal8Bit(commandLine));
    if (words.isEmpty()) {
        return false;
    }
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words);
}

} // namespace hourvane
