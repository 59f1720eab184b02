#pragma once

// A window measured by a benchmark shows no message box and opens no file
// dialog: either would stop the run until a person answered it. A run waits
// for the window's own work alone, such as the Time Sum's reading of its
// lines, which is here too for that reason.

#include "app/common/file_dialogs.h"
#include "app/common/message_sink.h"
#include "app/sum/time_sum_window.h"

#include <QApplication>
#include <QEventLoop>

namespace hourvane::bench {

class NoMessages final : public MessageSink {
public:
    void show(QWidget *, const Message &) override {}
    void beep() override {}
};

class NoDialogs final : public FileDialogs {
public:
    QString fileToOpen(QWidget *, const QString &, const QString &) override { return {}; }
    QString fileToSave(QWidget *, const QString &, const QString &) override { return {}; }
};

// Runs until the window has read every line of the change it is reading,
// which it does a part at a time.
inline void Settle(const TimeSumWindow &window) {
    while (!window.readingsSettled()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace hourvane::bench
