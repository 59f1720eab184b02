#pragma once

// A window measured by a benchmark shows no message box and opens no file
// dialog: either would stop the run until a person answered it.

#include "app/common/file_dialogs.h"
#include "app/common/message_sink.h"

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

} // namespace hourvane::bench
