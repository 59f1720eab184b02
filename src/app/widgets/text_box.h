#pragma once

#include <QLineEdit>

namespace hourvane {

// A single-line field whose maximum length limits only what the user types:
// text the program writes with write() is kept whole, however long. A field
// that holds more than the limit accepts no further typing until it is
// shortened, as the user would expect.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // 0 means no limit.
    void setTypingLimit(int characters);
    int typingLimit() const { return limit_; }

    void write(const QString &text);

private:
    void fitLimit();

    int limit_ = 0;
};

} // namespace hourvane
