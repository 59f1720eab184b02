#pragma once

#include "app/shell/message_sink.h"
#include "app/widgets/core_text.h"
#include "shared/refusal.h"

namespace hourvane {

// Shows a tool's refused input as a warning with its title and, once the box
// has been closed, empties the tool's fields when the refusal says so.
template <typename Clear>
void ReportRefusal(MessageSink &messages, QWidget *parent, const Refusal &refusal, Clear clear) {
    messages.show(parent,
                  {ToQString(refusal.title), ToQString(refusal.message), MessageIcon::Warning});
    if (refusal.clears) {
        clear();
    }
}

} // namespace hourvane
