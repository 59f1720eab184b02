#include "app/shell/display_check.h"
#include "app/shell/main_window.h"
#include "app/shell/message_sink.h"
#include "app/shell/window_opener.h"
#include "app/widgets/window_placement.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    hourvane::WatchForMissingDisplay("hourvane");
    QApplication application(argc, argv);
    hourvane::ReleaseDisplayWatch();
    QApplication::setApplicationName(QStringLiteral("Hourvane v2"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));

    hourvane::BoxMessageSink messages;
    hourvane::WindowOpener windows;

    // The main window is discarded when closed; the program ends with its
    // last window.
    auto *main = new hourvane::Main({messages, windows});
    main->setAttribute(Qt::WA_DeleteOnClose);
    hourvane::CenterOnScreen(main);
    main->show();
    return QApplication::exec();
}
