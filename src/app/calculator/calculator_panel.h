#pragma once

#include "time/calculator.h"

#include <QList>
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
// partly on the window itself and partly in a frame that lies beneath them;
// the panel covers that whole area so that both keep the window's coordinates.
class CalculatorPanel : public QWidget {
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

    // The controls that take the focus, in tab order, but for the constant
    // field: the window puts that last, after the fraction tools.
    QList<QWidget *> tabChain() const;

    // Empties every field and the sign, shows the second set and hides the
    // constant; the sign keeps its colour.
    void clearValues();

private:
    // "+" and "-": the second set, shown and emptied.
    void chooseSetOperation(Operation operation);
    // "X" and "/": the constant, moved, widened and emptied.
    void chooseConstantOperation(Operation operation, const char *tooltip);
    // "=".
    void calculate();
    // The result becomes the first set of the next calculation.
    void passValue();

    void showSign(Operation operation);
    void paintSign(const QColor &colour);
    void showSecondSet(bool shown);

    MessageSink &messages_;
    // What the sign shows; the operation "=" runs.
    Operation operation_ = Operation::None;
    QGroupBox *frame_ = nullptr;
    std::array<TextBox *, 10> fields_{};
    std::array<QPushButton *, 7> buttons_{};
    std::array<QLabel *, 3> headings_{};
    QLabel *sign_ = nullptr;
    QLabel *constantCaption_ = nullptr;
};

} // namespace hourvane
