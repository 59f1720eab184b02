// The Time Sum window holding 10^5 lines, on the offscreen platform: one
// keystroke typed into a line in the middle and taken back (the document's
// edit, the changed line read again, the totals written), beside the same
// two edits in a bare QPlainTextEdit of the same lines in the same face; and
// every line read again, as choosing a unit for plain numbers does. Memory:
// the heap the window holds for its lines, per line, beside the bare
// editor's.

#include "app/sum/lines_editor.h"
#include "app/sum/time_sum_window.h"
#include "app/widgets/fonts.h"
#include "figures.h"
#include "silent_seams.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <array>
#include <cstddef>
#include <malloc.h>
#include <memory>

namespace hourvane::bench {
namespace {

constexpr int kLines = 100'000;

// The application the windows need, made on first use and kept to the end
// of the run.
void EnsureApplication() {
    static int argc = 1;
    static std::array<char *, 2> argv = {const_cast<char *>("hourvane_bench"), nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv.data());
    }
}

// Lines of mixed forms, as people paste them.
QString MixedLines() {
    constexpr std::array<const char *, 8> kForms = {"1:30:45", "2h 15m", "1.5h", "90m",
                                                    "# lunch", "1,5h",   "",     "-0:10"};
    QStringList lines;
    for (int i = 0; i < kLines; ++i) {
        lines << QString::fromLatin1(kForms[static_cast<std::size_t>(i) % kForms.size()]);
    }
    return lines.join(QLatin1Char('\n'));
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// A character typed at the start of the middle line, then taken back.
void TypeAndTakeBack(QPlainTextEdit &editor) {
    QTextCursor cursor(editor.document()->findBlockByNumber(kLines / 2));
    cursor.insertText(QStringLiteral("1"));
    cursor.deletePreviousChar();
}

// The window's own folder, so that it keeps nothing of the user's.
struct Window {
    Window() {
        EnsureApplication();
        const std::size_t before = HeapInUse();
        sum = std::make_unique<TimeSumWindow>(messages, TimeSumSetup{folder.path(), dialogs, {}});
        sum->durations()->setPlainText(MixedLines());
        Settle(*sum);
        bytesPerLine = static_cast<double>(HeapInUse() - before) / kLines;
    }

    QTemporaryDir folder;
    NoMessages messages;
    NoDialogs dialogs;
    std::unique_ptr<TimeSumWindow> sum;
    double bytesPerLine = 0;
};

void KeystrokeInWindow(benchmark::State &state) {
    Window window;
    for (auto _ : state) {
        TypeAndTakeBack(*window.sum->durations());
    }
    state.counters["heap_bytes_per_line"] = window.bytesPerLine;
}

void KeystrokeInBareEditor(benchmark::State &state) {
    EnsureApplication();
    const std::size_t before = HeapInUse();
    QPlainTextEdit editor;
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.setFont(MakeFont(sum_layout::kListFont));
    editor.setPlainText(MixedLines());
    const double bytesPerLine = static_cast<double>(HeapInUse() - before) / kLines;
    for (auto _ : state) {
        TypeAndTakeBack(editor);
    }
    state.counters["heap_bytes_per_line"] = bytesPerLine;
}

// Every line read again: the unit for plain numbers chosen, in turn hours
// and not counted, until the last part is read and the totals written.
void ReadEveryLineInWindow(benchmark::State &state) {
    Window window;
    QComboBox *plain = window.sum->plainNumbersList();
    int item = 0;
    for (auto _ : state) {
        item = 1 - item;
        plain->setCurrentIndex(item);
        Settle(*window.sum);
    }
}

// A keystroke, both edits, within a frame at 60 Hz in all; reading every
// line, which only a change of the plain numbers' unit does, within 100 ms.
const bool kRegistered =
    Compare("Time Sum window, keystroke in 10^5 lines", KeystrokeInWindow,
            {{"bare QPlainTextEdit", KeystrokeInBareEditor, 0}}, 16'000'000) &&
    Limit("Time Sum window, every line of 10^5 read again", ReadEveryLineInWindow, 100'000'000);

} // namespace
} // namespace hourvane::bench
