#pragma once

#include "app/common/window_opener.h"
#include "app/shell/main_window.h"
#include "support/recording_message_sink.h"

#include <QPointer>
#include <QString>

namespace hourvane {

class TextBox;

namespace testing {

// The main window as the program starts it, shown and active, with its
// messages recorded instead of shown. Closes every window when it goes.
class ShownMain {
public:
    ShownMain();
    ~ShownMain();
    ShownMain(const ShownMain &) = delete;
    ShownMain &operator=(const ShownMain &) = delete;

    MainWindow &window() const { return *main_; }

    RecordingMessageSink messages;

private:
    WindowOpener windows_;
    QPointer<MainWindow> main_;
};

// Types the text into the field as the user would, after what it holds.
void TypeInto(TextBox *box, const QString &text);

// The texts of the fields, in order.
QStringList TextsOf(std::initializer_list<const TextBox *> boxes);

} // namespace testing
} // namespace hourvane
