#pragma once

#include "app/common/message_sink.h"
#include "app/timesheet/sheet_storage.h"

#include <QString>

namespace hourvane {

// The Timesheet's messages about its files, titled with the window's
// caption. Paths are shown as the system writes them.

// The sheet kept last time could not be read, and where it is now.
Message UnreadableSheetMessage(const UnreadableSheet &unreadable);

// The sheet could not be kept for the next run.
Message SheetNotKeptMessage(const QString &path);

// A file chosen to open could not be read; `why` ends the sentence.
Message SheetNotOpenedMessage(const QString &path, const QString &why);

// A file chosen to save or export to could not be written.
Message SheetNotSavedMessage(const QString &path);

} // namespace hourvane
