// Starts the program's main window as the program does, asked to end as
// the program is, opens the Time Sum by its menu item, types the lines given
// into it as a user would, says "typed" on standard output and runs until
// it is ended. The shell's tests end it by a signal, to show that what was
// typed last is saved:
//
//     program_typist LINE...
//
// The list is kept in the user's data folder, which XDG_DATA_HOME names.
#include "app/common/window_opener.h"
#include "app/shell/end_requests.h"
#include "app/shell/main_window.h"
#include "app/sum/time_sum_window.h"
#include "support/recording_message_sink.h"
#include "support/typist.h"

#include <QAction>
#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    const hourvane::EndRequests endRequests(&hourvane::ExitProgram);
    QApplication::setApplicationName(QStringLiteral("Hourvane v2"));
    const QStringList lines = QApplication::arguments().mid(1);
    if (lines.isEmpty()) {
        std::fputs("usage: program_typist LINE...\n", stderr);
        return 2;
    }
    hourvane::testing::RecordingMessageSink messages;
    hourvane::WindowOpener windows;
    auto *main = new hourvane::MainWindow({messages, windows});
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    main->timeSumItem()->trigger();
    auto *sum = windows.find<hourvane::TimeSumWindow>();
    if (sum == nullptr) {
        std::fputs("program_typist: the Time Sum did not open\n", stderr);
        return 2;
    }
    hourvane::testing::TypeLines(*sum->durations(), lines);
    return hourvane::testing::SayTypedAndRun();
}
