#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace hourvane {

enum class MessageIcon { None, Warning };

// A modal message with one OK button, as the tools report refused input.
struct Message {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Warning;

    friend bool operator==(const Message &, const Message &) = default;
};

// Where the windows send their messages and beeps. show() returns once the
// user has closed the box, so a tool clears its fields after it.
class MessageSink {
public:
    virtual ~MessageSink() = default;

    virtual void show(QWidget *parent, const Message &message) = 0;
    virtual void beep() = 0;
};

// The box that shows the message: its title and text, the warning icon or
// none, and one OK button. A screen reader announces it as an alert when it
// is shown. It is the transient child of the parent's window, and where Qt
// draws the title bar itself (Wayland) it is wide enough for its whole title.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, const Message &message);

// The real thing: QMessageBox and the system's beep. Once the box is closed,
// the window that showed it is made active again, with the keyboard in the
// control that had it.
class BoxMessageSink final : public MessageSink {
public:
    void show(QWidget *parent, const Message &message) override;
    void beep() override;
};

} // namespace hourvane
