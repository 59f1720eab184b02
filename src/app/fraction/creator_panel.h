#pragma once

#include "fraction/creator.h"
#include "shown/creator_shown.h"

#include <QGroupBox>
#include <QList>
#include <optional>

class QPushButton;
class QRadioButton;

namespace hourvane {

class MessageSink;
class TextBox;

// The Fraction Creator: whole hours, whole minutes and seconds become one
// decimal number of hours, minutes or seconds.
class CreatorPanel : public QGroupBox {
    Q_OBJECT

public:
    CreatorPanel(MessageSink &messages, QWidget *parent);

    TextBox *hoursField() const { return hoursField_; }
    TextBox *minutesField() const { return minutesField_; }
    TextBox *secondsField() const { return secondsField_; }
    TextBox *resultField() const { return result_; }
    QRadioButton *hoursOption() const { return hours_; }
    QRadioButton *minutesOption() const { return minutes_; }
    QRadioButton *secondsOption() const { return seconds_; }
    QPushButton *convertButton() const { return convert_; }
    QPushButton *clearButton() const { return clear_; }

    // The controls that take the focus, in tab order.
    QList<QWidget *> tabChain() const;

private:
    void convert();
    std::optional<CreatorUnit> selectedUnit() const;

    // What the panel shows now: the inputs as the user has typed them, the
    // result as it was last written.
    CreatorShown current() const;
    // The one writer of the panel's fields; it writes only what changes.
    // Clear writes the empty value.
    void write(const CreatorShown &shown);

    MessageSink &messages_;
    // What write() last wrote.
    CreatorShown shown_;
    TextBox *hoursField_ = nullptr;
    TextBox *minutesField_ = nullptr;
    TextBox *secondsField_ = nullptr;
    TextBox *result_ = nullptr;
    QRadioButton *hours_ = nullptr;
    QRadioButton *minutes_ = nullptr;
    QRadioButton *seconds_ = nullptr;
    QPushButton *convert_ = nullptr;
    QPushButton *clear_ = nullptr;
};

} // namespace hourvane
