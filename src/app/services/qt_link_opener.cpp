#include "app/services/qt_link_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace hourvane {

void QtLinkOpener::open(const std::string &link, NativeWindow) {
    // The desktop opens links on its own; it needs no owner window. Whether a
    // handler was found is of no interest: without one nothing happens.
    QDesktopServices::openUrl(QUrl(QString::fromLocal8Bit(link)));
}

} // namespace hourvane
