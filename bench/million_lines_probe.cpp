// One case of the Time Sum with a million lines, measured in a process of its
// own so that each case has its own peak of resident memory:
//   hourvane_million_lines_probe paste|open time-sum|bare FILE
// "paste" pastes the lines of FILE from the clipboard into an empty list;
// "open" opens the Time Sum with FILE as its kept list, or reads FILE into
// a bare QPlainTextEdit as the window reads its list. The time runs until
// the total is written (for the Time Sum, every line read) and the window
// has painted; then the process prints "ms=... vmhwm_kb=..." and ends. The
// bare editor has the Time Sum's face and line mode, and the same size.

#include "app/common/text_file.h"
#include "app/sum/lines_editor.h"
#include "app/sum/time_sum_window.h"
#include "app/widgets/fonts.h"
#include "silent_seams.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace {

using namespace hourvane;
using hourvane::bench::NoDialogs;
using hourvane::bench::NoMessages;

// The resident high-water mark of this process, in KiB.
long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

QString ListOf(const QString &file) {
    const auto read = ReadTextFile(file);
    return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
}

// Shows the window and lets it paint what the case left to paint.
void ShowAndPaint(QWidget &window) {
    window.show();
    QApplication::processEvents();
}

// Runs until the window has read every line of the change it is reading,
// and painted what it wrote last.
void SettleAndPaint(const TimeSumWindow &window) {
    bench::Settle(window);
    QApplication::processEvents();
}

std::unique_ptr<QPlainTextEdit> BareEditor() {
    auto editor = std::make_unique<QPlainTextEdit>();
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setFont(MakeFont(sum_layout::kListFont));
    editor->resize(640, 480);
    return editor;
}

struct TimeSum {
    explicit TimeSum(const QString &folder)
        : window(messages, TimeSumSetup{folder, dialogs, {}}) {
        window.resize(640, 480);
    }
    NoMessages messages;
    NoDialogs dialogs;
    TimeSumWindow window;
};

std::optional<qint64> Paste(bool timeSum, const QString &file) {
    QApplication::clipboard()->setText(ListOf(file));
    QTemporaryDir folder;
    QElapsedTimer timer;
    if (timeSum) {
        TimeSum sum(folder.path());
        ShowAndPaint(sum.window);
        timer.start();
        sum.window.durations()->paste();
        SettleAndPaint(sum.window);
        return timer.elapsed();
    }
    const std::unique_ptr<QPlainTextEdit> editor = BareEditor();
    ShowAndPaint(*editor);
    timer.start();
    editor->paste();
    QApplication::processEvents();
    return timer.elapsed();
}

// Nothing when FILE could not be made the kept list.
std::optional<qint64> Open(bool timeSum, const QString &file) {
    QTemporaryDir folder;
    QElapsedTimer timer;
    if (timeSum) {
        if (!QFile::copy(file, QDir(folder.path()).filePath(QStringLiteral("time-sum.txt")))) {
            return std::nullopt;
        }
        timer.start();
        TimeSum sum(folder.path());
        ShowAndPaint(sum.window);
        SettleAndPaint(sum.window);
        return timer.elapsed();
    }
    timer.start();
    const std::unique_ptr<QPlainTextEdit> editor = BareEditor();
    editor->setPlainText(ListOf(file));
    ShowAndPaint(*editor);
    return timer.elapsed();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 4 || (std::strcmp(argv[1], "paste") != 0 && std::strcmp(argv[1], "open") != 0) ||
        (std::strcmp(argv[2], "time-sum") != 0 && std::strcmp(argv[2], "bare") != 0)) {
        std::fputs("usage: hourvane_million_lines_probe paste|open time-sum|bare FILE\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool timeSum = std::strcmp(argv[2], "time-sum") == 0;
    const QString file = QString::fromLocal8Bit(argv[3]);
    const std::optional<qint64> ms =
        std::strcmp(argv[1], "paste") == 0 ? Paste(timeSum, file) : Open(timeSum, file);
    if (!ms) {
        std::fprintf(stderr, "hourvane_million_lines_probe: %s could not be copied as the list\n",
                     argv[3]);
        return 1;
    }
    std::printf("ms=%lld vmhwm_kb=%ld\n", static_cast<long long>(*ms), PeakResidentKiB());
    return 0;
}
