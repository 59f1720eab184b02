#pragma once

#include "app/shell/message_sink.h"
#include "time/refusal.h"

namespace hourvane {

// Shows a tool's refused input as the standard warning and, once the
// box has been closed, empties the tool's fields when the refusal says so.
template <typename Clear>
void ReportRefusal(MessageSink &messages, QWidget *parent, const Refusal &refusal, Clear clear) {
    messages.show(parent, Reminder(refusal.message.c_str()));
    if (refusal.clears) {
        clear();
    }
}

} // namespace hourvane
