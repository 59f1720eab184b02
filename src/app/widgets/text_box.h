#pragma once

#include <QLineEdit>

namespace hourvane {

// A single-line field whose typing limit bounds only what the user types or
// pastes, counted in characters as a person sees them: an emoji or a letter
// with its accents is one, and what does not fit is left out whole, never
// half a character. Text the program writes with write() is kept whole,
// however long; a field that holds more than the limit takes no further
// typing until it is shortened.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // 0 means no limit.
    void setTypingLimit(int characters);
    int typingLimit() const { return limit_; }

    void write(const QString &text);

private:
    // Cuts what the user has just put in to the characters that fit.
    void keepWithinLimit(const QString &edited);

    int limit_ = 0;
    // The text before the user's latest edit.
    QString before_;
};

} // namespace hourvane
