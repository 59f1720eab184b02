#pragma once

#include "fraction/converter.h"
#include "shown/converter_shown.h"

#include <QGroupBox>
#include <QList>
#include <optional>

class QPushButton;
class QRadioButton;

namespace hourvane {

class MessageSink;
class TextBox;

// The Fraction Converter: a decimal number of hours or minutes becomes whole
// hours, whole minutes and seconds.
class ConverterPanel : public QGroupBox {
    Q_OBJECT

public:
    ConverterPanel(MessageSink &messages, QWidget *parent);

    TextBox *decimalField() const { return decimal_; }
    TextBox *resultHours() const { return resultHours_; }
    TextBox *resultMinutes() const { return resultMinutes_; }
    TextBox *resultSeconds() const { return resultSeconds_; }
    QRadioButton *hoursOption() const { return hours_; }
    QRadioButton *minutesOption() const { return minutes_; }
    QPushButton *convertButton() const { return convert_; }
    QPushButton *clearButton() const { return clear_; }

    // The controls that take the focus, in tab order.
    QList<QWidget *> tabChain() const;

private:
    void convert();
    std::optional<ConverterUnit> selectedUnit() const;

    // What the panel shows now: the value as the user has typed it, the
    // results as they were last written.
    ConverterShown current() const;
    // The one writer of the panel's fields; it writes only what changes.
    // Clear writes the empty value.
    void write(const ConverterShown &shown);

    MessageSink &messages_;
    // What write() last wrote.
    ConverterShown shown_;
    TextBox *decimal_ = nullptr;
    TextBox *resultHours_ = nullptr;
    TextBox *resultMinutes_ = nullptr;
    TextBox *resultSeconds_ = nullptr;
    QRadioButton *hours_ = nullptr;
    QRadioButton *minutes_ = nullptr;
    QPushButton *convert_ = nullptr;
    QPushButton *clear_ = nullptr;
};

} // namespace hourvane
