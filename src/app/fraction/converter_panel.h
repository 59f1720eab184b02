#pragma once

#include "fraction/converter.h"

#include <QGroupBox>
#include <optional>

class QPushButton;
class QRadioButton;

namespace hourvane {

class MessageSink;
class TextBox;

// Frame2, the Fraction Converter: a decimal number of hours or minutes
// becomes whole hours, whole minutes and seconds.
class ConverterPanel : public QGroupBox {
    Q_OBJECT

public:
    ConverterPanel(MessageSink &messages, QWidget *parent);

    TextBox *text1() const { return text1_; }           // input
    TextBox *text2() const { return text2_; }           // hours
    TextBox *text3() const { return text3_; }           // minutes
    TextBox *text4() const { return text4_; }           // seconds
    QRadioButton *option1() const { return option1_; }  // hours
    QRadioButton *option2() const { return option2_; }  // minutes
    QPushButton *command9() const { return command9_; } // Convert
    QPushButton *command8() const { return command8_; } // Clear

    // Empties the input and the three results; the chosen unit stays.
    void clearFrac();

private:
    void convert();
    std::optional<ConverterUnit> selectedUnit() const;

    MessageSink &messages_;
    TextBox *text1_ = nullptr;
    TextBox *text2_ = nullptr;
    TextBox *text3_ = nullptr;
    TextBox *text4_ = nullptr;
    QRadioButton *option1_ = nullptr;
    QRadioButton *option2_ = nullptr;
    QPushButton *command9_ = nullptr;
    QPushButton *command8_ = nullptr;
};

} // namespace hourvane
