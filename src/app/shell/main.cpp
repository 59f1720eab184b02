#include "app/common/message_sink.h"
#include "app/common/window_opener.h"
#include "app/desktop/application_id.h"
#include "app/resources/first_paint_icon.h"
#include "app/services/os_services.h"
#include "app/shell/display_check.h"
#include "app/shell/end_requests.h"
#include "app/shell/main_window.h"
#include "app/widgets/window_placement.h"

#include <QApplication>
#include <memory>

int main(int argc, char *argv[]) {
    hourvane::WatchForMissingDisplay("hourvane");
    QApplication application(argc, argv);
    hourvane::ReleaseDisplayWatch();
    // A signal or the end of the session ends the program as File > Exit.
    const hourvane::EndRequests endRequests(&hourvane::ExitProgram);
    QApplication::setApplicationName(QStringLiteral("Hourvane v2"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    // Lets the desktop match the running windows to the launcher and icon
    // installed under this id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(hourvane::kApplicationId));

    hourvane::BoxMessageSink messages;
    hourvane::WindowOpener windows;
    const std::unique_ptr<hourvane::OsServices> os = hourvane::MakeSystemServices();

    // The main window is discarded when closed; the program ends with its
    // last window.
    auto *main = new hourvane::MainWindow({messages, windows, *os});
    main->setAttribute(Qt::WA_DeleteOnClose);
    hourvane::CenterOnScreen(main);
    // Every window without an icon of its own shows the program's.
    hourvane::UseProgramIcon(*main);
    main->show();
    return QApplication::exec();
}
