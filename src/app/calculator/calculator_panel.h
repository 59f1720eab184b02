#pragma once

#include "app/common/first_set_receiver.h"
#include "shown/calculator_shown.h"

#include <QList>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace hourvane {

class MessageSink;
class TextBox;

// The two-set calculator on the left of the main window. Its controls stand
// partly on the window itself and partly in a frame that lies beneath them;
// the panel covers that whole area so that both keep the window's coordinates.
class CalculatorPanel : public QWidget, public FirstSetReceiver {
    Q_OBJECT

public:
    CalculatorPanel(MessageSink &messages, QWidget *parent);

    TextBox *firstHours() const;
    TextBox *firstMinutes() const;
    TextBox *firstSeconds() const;
    TextBox *secondHours() const;
    TextBox *secondMinutes() const;
    TextBox *secondSeconds() const;
    TextBox *resultHours() const;
    TextBox *resultMinutes() const;
    TextBox *resultSeconds() const;
    // What "x" and "/" multiply or divide by, in the second set's place.
    TextBox *constantField() const;

    QPushButton *addButton() const;
    QPushButton *subtractButton() const;
    QPushButton *multiplyButton() const;
    QPushButton *divideButton() const;
    QPushButton *calculateButton() const;
    QPushButton *clearButton() const;
    QPushButton *passValueButton() const;

    // "Hour", "Min" and "Seconds", 0 to 2.
    QLabel *columnHeading(int column) const {
        return headings_.at(static_cast<std::size_t>(column));
    }
    QLabel *sign() const { return sign_; }
    QLabel *constantCaption() const { return constantCaption_; }

    // The Time Sum sends its total here.
    void receiveFirstSet(const ShownTime &first) override;
    QWidget *firstSetWidget() override { return this; }

    // The controls that take the focus, in tab order, but for the constant
    // field: the window puts that last, after the fraction tools.
    QList<QWidget *> tabChain() const;

private:
    // "=".
    void calculate();

    // What the panel shows now: the sets and the constant as the user has
    // typed them, the rest as it was last written.
    CalculatorShown current() const;
    ShownTime timeIn(std::size_t hoursField) const;
    // The one writer of the panel's controls; it writes only what changes.
    void write(const CalculatorShown &shown);
    void writeTime(std::size_t hoursField, const ShownTime &time);
    void paintSign(SignColour colour);
    void arrangeConstant(Operation operation);
    void placeSecond(SecondPlace place);

    MessageSink &messages_;
    // What write() last wrote; at first the controls as laid out.
    CalculatorShown shown_;
    QGroupBox *frame_ = nullptr;
    std::array<TextBox *, 10> fields_{};
    std::array<QPushButton *, 7> buttons_{};
    std::array<QLabel *, 3> headings_{};
    QLabel *sign_ = nullptr;
    QLabel *constantCaption_ = nullptr;
};

} // namespace hourvane
