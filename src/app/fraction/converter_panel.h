#pragma once

#include "fraction/converter.h"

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
    // Whether Tab reaches them; a click still does.
    void setTabStops(bool tabStop);

    // Empties the input and the three results; the chosen unit stays.
    void clearFields();

private:
    void convert();
    std::optional<ConverterUnit> selectedUnit() const;

    MessageSink &messages_;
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
