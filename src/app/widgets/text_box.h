#pragma once

#include <QLineEdit>

namespace hourvane {

// A single-line field that holds only what it can show. Of what the user
// types, pastes or drops, a line break ends what is taken (its first line is
// kept) and other control characters are left out, so that what the field
// shows is what the program reads. Its typing limit then bounds what remains,
// counted in characters as a person sees them: an emoji or a letter with its
// accents is one, and what does not fit is left out whole, never half a
// character. Text the program writes with write() is kept whole and as it
// is, however long; a field that holds more than the limit takes no further
// typing until it is shortened.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // 0 means no limit.
    void setTypingLimit(int characters);
    int typingLimit() const { return limit_; }

    // Whether the blanks (spaces of any width) at the start and end of what
    // is pasted or dropped at the start or end of the field are dropped,
    // before the typing limit counts it: a date copied with a space before
    // it is taken whole. A blank typed alone is always kept.
    void setDropsBlanksAroundPastes(bool drops) { dropsBlanksAroundPastes_ = drops; }

    // A text the field shows already is left alone, so that its cursor,
    // selection and undo stay as the user left them. Written without
    // signals, the change reaches a field that must know it through here.
    virtual void write(const QString &text);

protected:
    // A locked field draws no caret, and some styles no focused border, so it
    // shows the focus frame inside its border while it has the keyboard.
    void paintEvent(QPaintEvent *event) override;

private:
    // Cuts what the user has just put in to its first line of characters
    // that can be shown, and those to the ones that fit.
    void takeEdit(const QString &edited);

    int limit_ = 0;
    bool dropsBlanksAroundPastes_ = false;
    // The text before the user's latest edit.
    QString before_;
};

} // namespace hourvane
