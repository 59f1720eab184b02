#pragma once

#include "app/common/message_sink.h"

#include <QString>

namespace hourvane {

// The Timesheet's messages about its files, titled with the window's
// caption. Paths are shown as the system writes them.

// A file chosen to open could not be read; `why` ends the sentence.
Message SheetNotOpenedMessage(const QString &path, const QString &why);

// A file chosen to save or export to could not be written.
Message SheetNotSavedMessage(const QString &path);

} // namespace hourvane
