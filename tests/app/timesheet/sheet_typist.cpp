// Opens the Timesheet on the data folder given, types the rows given into
// it as a user would (each row's cells apart by tabs, Tab between them and
// Enter after), then, after --typing, the text given into the next cell,
// whose editor it leaves open; says "typed" on standard output and runs
// until it is ended. The Timesheet's tests kill it there, to show that the
// sheet outlives the program:
//
//     sheet_typist FOLDER ROW... [--typing TEXT]
#include "app/shell/end_requests.h"
#include "app/shell/main_window.h"
#include "app/timesheet/timesheet_window.h"
#include "support/fake_file_dialogs.h"
#include "support/recording_message_sink.h"
#include "support/typist.h"

#include <QApplication>
#include <QtTest>
#include <cstdio>

namespace {

void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

void Type(const QString &text) {
    for (const QChar character : text) {
        QTest::keyClicks(QApplication::focusWidget(), QString(character));
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    const hourvane::EndRequests endRequests(&hourvane::ExitProgram);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: sheet_typist FOLDER ROW... [--typing TEXT]\n", stderr);
        return 2;
    }
    hourvane::testing::RecordingMessageSink messages;
    hourvane::testing::FakeFileDialogs dialogs;
    hourvane::TimesheetWindow window(messages, {arguments[1], dialogs});
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fputs("sheet_typist: the window did not become active\n", stderr);
        return 1;
    }
    QStringList rows = arguments.mid(2);
    const qsizetype typing = rows.indexOf(QStringLiteral("--typing"));
    const QStringList unfinished = typing < 0 ? QStringList() : rows.mid(typing + 1);
    if (typing >= 0) {
        rows = rows.mid(0, typing);
    }
    for (const QString &row : rows) {
        const QStringList cells = row.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                Press(Qt::Key_Tab);
            }
            Type(cells[i]);
        }
        Press(Qt::Key_Return);
    }
    for (const QString &text : unfinished) {
        Type(text);
    }
    return hourvane::testing::SayTypedAndRun();
}
