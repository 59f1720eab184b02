#pragma once

#include "app/common/message_sink.h"
#include "app/common/text_file.h"
#include "app/sum/list_storage.h"

#include <QString>

namespace hourvane {

// The Time Sum's messages about its files, titled with the window's caption.
// Paths are shown as the system writes them.

// The list kept last time could not be read, and where it is now.
Message UnreadableListMessage(const UnreadableList &unreadable);

// The list could not be kept for the next run.
Message NotKeptMessage(const QString &path);

// A separate list is closed that is kept nowhere.
Message SeparateListMessage();

// A file chosen to open or dropped could not be read.
Message NotOpenedMessage(const QString &path, TextFileProblem problem);

// A file chosen to save to could not be written.
Message NotSavedMessage(const QString &path);

} // namespace hourvane
