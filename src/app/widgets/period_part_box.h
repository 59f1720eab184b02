#pragma once

#include <QAbstractSpinBox>
#include <optional>

namespace hourvane {

class TextBox;

// A part of a period (years, months, weeks or days), typed as a whole number
// from 0 to 99,999. What the user types stays exactly as typed, for the
// program to read and, when it is no part, to say why: QSpinBox's validator
// left out what it could not take, and counted with a number the user never
// typed ("100000" became 10000, "-5" 5, "1.5" 15). Typing is taken as every
// TextBox takes it.
// - Up and Down step the part by one, Page Up and Page Down by ten, as the
//   arrows and the wheel do, within 0 to 99,999. A text that is no part they
//   leave alone, as a date field leaves a text that is no date: the text is
//   the user's to mend, and a step would put another number in its place.
//   An empty text is a part of 0 and steps from there.
class PeriodPartBox : public QAbstractSpinBox {
    Q_OBJECT
    // What a screen reader asks a spin box for its value and range, as
    // QSpinBox tells it.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)

public:
    explicit PeriodPartBox(QWidget *parent = nullptr);

    // The program's text: a text the box shows already is left alone, so
    // that its cursor, selection and undo stay. The window writes its
    // fields with their signals blocked.
    void write(const QString &text);

    // The part the text is, or 0 when it is none.
    int value() const;
    // Puts the part's digits in place of the text, as an edit of the user's
    // would, so that Undo takes it back.
    void setValue(int value);
    int minimum() const { return 0; }
    int maximum() const;

    void stepBy(int steps) override;
    // Room for the widest part beside the arrows, as QSpinBox measures it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textChanged(const QString &text);

protected:
    StepEnabled stepEnabled() const override;

private:
    std::optional<int> typedPart() const;

    TextBox *edit_ = nullptr;
};

} // namespace hourvane
