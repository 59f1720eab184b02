#pragma once

#include "fraction/creator.h"

#include <QGroupBox>
#include <optional>

class QPushButton;
class QRadioButton;

namespace hourvane {

class MessageSink;
class TextBox;

// Frame3, the Fraction Creator: whole hours, whole minutes and seconds become
// one decimal number of hours, minutes or seconds.
class CreatorPanel : public QGroupBox {
    Q_OBJECT

public:
    CreatorPanel(MessageSink &messages, QWidget *parent);

    TextBox *text5() const { return text5_; }             // hours
    TextBox *text6() const { return text6_; }             // minutes
    TextBox *text7() const { return text7_; }             // seconds
    TextBox *text8() const { return text8_; }             // result
    QRadioButton *option3() const { return option3_; }    // hours
    QRadioButton *option4() const { return option4_; }    // minutes
    QRadioButton *option5() const { return option5_; }    // seconds
    QPushButton *command11() const { return command11_; } // Convert
    QPushButton *command12() const { return command12_; } // Clear

    // Empties the three inputs and the result; the chosen unit stays.
    void clearFracMaker();

private:
    void convert();
    std::optional<CreatorUnit> selectedUnit() const;

    MessageSink &messages_;
    TextBox *text5_ = nullptr;
    TextBox *text6_ = nullptr;
    TextBox *text7_ = nullptr;
    TextBox *text8_ = nullptr;
    QRadioButton *option3_ = nullptr;
    QRadioButton *option4_ = nullptr;
    QRadioButton *option5_ = nullptr;
    QPushButton *command11_ = nullptr;
    QPushButton *command12_ = nullptr;
};

} // namespace hourvane
