#pragma once

#include "app/common/message_sink.h"

#include <QList>
#include <functional>

namespace hourvane {

// The warning a refused input draws, as a test expects it: exclamation icon,
// one OK button and the title "Reminder".
inline Message Reminder(const char *text) {
    return {QStringLiteral("Reminder"), QString::fromUtf8(text), MessageIcon::Warning};
}

namespace testing {

// Stands in for the message boxes: records what would have been shown,
// returns at once, and counts beeps. A test can look at the window while the
// "box" is open through whileShown.
class RecordingMessageSink final : public MessageSink {
public:
    void show(QWidget *, const Message &message) override {
        messages.append(message);
        if (whileShown) {
            whileShown(message);
        }
    }
    void beep() override { ++beeps; }

    void clear() {
        messages.clear();
        beeps = 0;
    }

    QList<Message> messages;
    int beeps = 0;
    std::function<void(const Message &)> whileShown;
};

} // namespace testing
} // namespace hourvane
