#pragma once

#include "time/calculator.h"

#include <QWidget>
#include <array>

class QColor;
class QGroupBox;
class QLabel;
class QPushButton;

namespace hourvane {

class MessageSink;
class TextBox;

// The two-set calculator on the left of the main window. Its controls stand
// partly on the window itself and partly in Frame1, which lies beneath them;
// the panel covers that whole area so that both keep the window's coordinates.
class CalculatorPanel : public QWidget {
    Q_OBJECT

public:
    CalculatorPanel(MessageSink &messages, QWidget *parent);

    // Display(0)..Display(9): first set, second set, result, and the constant.
    TextBox *display(int index) const { return display_.at(static_cast<std::size_t>(index)); }
    // Command1..Command7: "+", "-", "X", "/", "=", "Clear", "Pass Value".
    QPushButton *command(int number) const {
        return command_.at(static_cast<std::size_t>(number - 1));
    }
    QLabel *heading(int index) const { return label1_.at(static_cast<std::size_t>(index)); }
    QLabel *sign() const { return label2_; }
    QLabel *constantCaption() const { return label4_; }

    // Empties every field and the sign, shows the second set and hides the
    // constant; the sign keeps its colour.
    void clearValues();

private:
    // Command1 "+" and Command2 "-": the second set, shown and emptied.
    void chooseSetOperation(Operation operation);
    // Command3 "X" and Command4 "/": the constant, moved, widened and emptied.
    void chooseConstantOperation(Operation operation, const char *tooltip);
    // Command5 "=".
    void calculate();
    // Command7: the result becomes the first set of the next calculation.
    void passValue();

    void showSign(Operation operation);
    void paintSign(const QColor &colour);
    void showSecondSet(bool shown);

    MessageSink &messages_;
    // What the sign shows; the operation "=" runs.
    Operation operation_ = Operation::None;
    QGroupBox *frame1_ = nullptr;
    std::array<TextBox *, 10> display_{};
    std::array<QPushButton *, 7> command_{};
    std::array<QLabel *, 3> label1_{};
    QLabel *label2_ = nullptr;
    QLabel *label4_ = nullptr;
};

} // namespace hourvane
