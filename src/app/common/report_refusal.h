#pragma once

#include "app/common/message_sink.h"
#include "app/widgets/core_text.h"
#include "shared/refusal.h"

namespace hourvane {

// Shows a tool's refused input as a warning with its title. It returns once
// the box has been closed, so the fields the refusal empties still show the
// offending input while the user reads the message; the tool writes what
// remains shown after it.
inline void ReportRefusal(MessageSink &messages, QWidget *parent, const Refusal &refusal) {
    messages.show(parent,
                  {ToQString(refusal.title), ToQString(refusal.message), MessageIcon::Warning});
}

} // namespace hourvane
