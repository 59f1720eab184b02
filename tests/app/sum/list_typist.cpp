// Opens the Time Sum on the data folder given, types the lines given into it
// as a user would, says "typed" on standard output and runs until it is
// ended: by force, as the program is asked to end, or as File > Exit ends it
// once a file named "end" appears in the folder. The Time Sum's tests kill it
// there, to show that the list outlives the program, and hold the list by
// it, as a second copy of the program would. The file, not a signal, asks it
// to end on Windows too, where a program whose windows are offscreen gets no
// message that asks it to close:
//
//     list_typist FOLDER LINE...
#include "app/shell/end_requests.h"
#include "app/shell/main_window.h"
#include "app/sum/time_sum_window.h"
#include "support/fake_file_dialogs.h"
#include "support/recording_message_sink.h"
#include "support/typist.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    const hourvane::EndRequests endRequests(&hourvane::ExitProgram);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: list_typist FOLDER LINE...\n", stderr);
        return 2;
    }
    hourvane::testing::RecordingMessageSink messages;
    hourvane::testing::FakeFileDialogs dialogs;
    hourvane::TimeSumWindow window(messages, {arguments[1], dialogs, nullptr});
    window.show();
    hourvane::testing::TypeLines(*window.durations(), arguments.mid(2));
    const QString end = QDir(arguments[1]).filePath(QStringLiteral("end"));
    QTimer endAsked;
    QObject::connect(&endAsked, &QTimer::timeout, [&end, &endAsked] {
        if (QFileInfo::exists(end)) {
            endAsked.stop();
            hourvane::ExitProgram();
        }
    });
    endAsked.start(20);
    return hourvane::testing::SayTypedAndRun();
}
