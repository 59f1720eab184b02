/*
 * Builds the calculator's controls and turns each button press into a new picture of the whole
 * panel. A press reads what is on show with current(), hands it to one of the After... functions,
 * and gives the CalculatorShown that comes back to write(), which puts it on the controls. shown_
 * holds the last picture written: it supplies what the user's typing does not decide, and tells
 * write() which parts of the layout have to change. Changing a control elsewhere would leave
 * shown_ out of step with the screen.
 */
#include "app/calculator/calculator_panel.h"

#include "app/calculator/calculator_layout.h"
#include "app/common/message_sink.h"
#include "app/common/report_refusal.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/text_box.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <variant>

namespace hourvane {
namespace {

using namespace calculator_layout;

// The sign after "=" found none.
constexpr QColor kMissingSignColour{255, 0, 0};

// The boxes that placeSecond() hides together when the constant takes their place.
constexpr Field kSecondSet[] = {kSecondHours, kSecondMinutes, kSecondSeconds};

// What a screen reader says for the sign, which is a symbol or nothing.
QString SpokenSign(Operation operation) {
    // There is no default case, so a compiler can warn when a new Operation has no spoken text;
    // the empty string after the switch answers only a value that none of the cases names.
    switch (operation) {
    case Operation::None:
        return QStringLiteral("Operation, none chosen");
    case Operation::Add:
        return QStringLiteral("Operation, add");
    case Operation::Subtract:
        return QStringLiteral("Operation, subtract");
    case Operation::Multiply:
        return QStringLiteral("Operation, multiply");
    case Operation::Divide:
        return QStringLiteral("Operation, divide");
    case Operation::Questioned:
        return QStringLiteral("Operation, missing");
    }
    return {};
}

} // namespace

// The controls must come out of here looking as a default CalculatorShown describes them, because
// write() compares against shown_ and skips what is equal. That is why the sign's spoken name is
// set and the constant and its caption are hidden by hand: the first write() would not put right a
// difference it cannot see.
CalculatorPanel::CalculatorPanel(MessageSink &messages, QWidget *parent)
    : QWidget(parent)
    , messages_(messages) {
    setObjectName(QStringLiteral("Calculator"));
    // A screen reader names the group the focus enters, which tells this
    // panel's "Clear" from the fraction tools' ones.
    setAccessibleName(QStringLiteral("Calculator"));
    setGeometry(ToPixels(kPanelPlace));

    // Created first, Frame1 lies beneath the window's own controls, so that
    // those drawn over it stay visible, and Display(4) would cover Display(9).
    frame_ = MakeFrame(this, "Frame1", kFramePlace);
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        headings_[i] = MakeLabel(frame_, kHeadings[i]);
    }
    sign_ = MakeLabel(frame_, kSign);
    // Centred, the sign keeps clear of the label's edges: drawn from the left
    // edge, the serif "/" overhangs it by a pixel and loses its tip.
    sign_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    sign_->setAccessibleName(SpokenSign(Operation::None));
    constantCaption_ = MakeLabel(frame_, kConstantCaption);
    constantCaption_->setVisible(false);
    fields_[kConstant] = MakeTextBox(frame_, kFields[kConstant], kFieldStyle);
    // Hidden until "X" or "/" puts it on top, so that Tab passes over it.
    fields_[kConstant]->setVisible(false);

    // Both loops walk the enumerators by number, so the fields from kFirstHours to kResultSeconds
    // and the buttons from kAdd to kClear must stay unbroken runs. The constant and the pass-value
    // button are made apart, as children of the frame, and must stay outside those runs, or a
    // second control would replace the pointer to the first.
    for (std::size_t i = kFirstHours; i <= kResultSeconds; ++i) {
        fields_[i] = MakeTextBox(this, kFields[i], kFieldStyle);
    }
    for (std::size_t i = kAdd; i <= kClear; ++i) {
        buttons_[i] = MakeButton(this, kButtons[i]);
    }
    buttons_[kPassValue] = MakeButton(frame_, kButtons[kPassValue]);

    // Makes the click handler for one operation. The operation is captured by value, as the
    // handler outlives this constructor, while current() runs at each click and so sees what has
    // been typed by then.
    const auto choose = [this](Operation operation) {
        return [this, operation] { write(AfterOperation(current(), operation)); };
    };
    connect(addButton(), &QPushButton::clicked, this, choose(Operation::Add));
    connect(subtractButton(), &QPushButton::clicked, this, choose(Operation::Subtract));
    connect(multiplyButton(), &QPushButton::clicked, this, choose(Operation::Multiply));
    connect(divideButton(), &QPushButton::clicked, this, choose(Operation::Divide));
    connect(calculateButton(), &QPushButton::clicked, this, &CalculatorPanel::calculate);
    connect(clearButton(), &QPushButton::clicked, this, [this] { write(AfterClear(current())); });
    connect(passValueButton(), &QPushButton::clicked, this,
            [this] { write(AfterPassValue(current())); });
}

TextBox *CalculatorPanel::firstHours() const {
    return fields_[kFirstHours];
}

TextBox *CalculatorPanel::firstMinutes() const {
    return fields_[kFirstMinutes];
}

TextBox *CalculatorPanel::firstSeconds() const {
    return fields_[kFirstSeconds];
}

TextBox *CalculatorPanel::secondHours() const {
    return fields_[kSecondHours];
}

TextBox *CalculatorPanel::secondMinutes() const {
    return fields_[kSecondMinutes];
}

TextBox *CalculatorPanel::secondSeconds() const {
    return fields_[kSecondSeconds];
}

TextBox *CalculatorPanel::resultHours() const {
    return fields_[kResultHours];
}

TextBox *CalculatorPanel::resultMinutes() const {
    return fields_[kResultMinutes];
}

TextBox *CalculatorPanel::resultSeconds() const {
    return fields_[kResultSeconds];
}

TextBox *CalculatorPanel::constantField() const {
    return fields_[kConstant];
}

QPushButton *CalculatorPanel::addButton() const {
    return buttons_[kAdd];
}

QPushButton *CalculatorPanel::subtractButton() const {
    return buttons_[kSubtract];
}

QPushButton *CalculatorPanel::multiplyButton() const {
    return buttons_[kMultiply];
}

QPushButton *CalculatorPanel::divideButton() const {
    return buttons_[kDivide];
}

QPushButton *CalculatorPanel::calculateButton() const {
    return buttons_[kCalculate];
}

QPushButton *CalculatorPanel::clearButton() const {
    return buttons_[kClear];
}

QPushButton *CalculatorPanel::passValueButton() const {
    return buttons_[kPassValue];
}

// The second set's boxes are listed even while the constant hides them; Qt passes over hidden
// widgets when Tab is pressed, so the chain needs no rebuilding when they change places.
QList<QWidget *> CalculatorPanel::tabChain() const {
    return {firstHours(),     firstMinutes(),   firstSeconds(),    addButton(),
            subtractButton(), multiplyButton(), divideButton(),    secondHours(),
            secondMinutes(),  secondSeconds(),  calculateButton(), resultHours(),
            resultMinutes(),  resultSeconds(),  clearButton(),     passValueButton()};
}

// Starting from current() keeps what the user has typed into the second set and the constant;
// starting from shown_ would put back their older texts.
void CalculatorPanel::receiveFirstSet(const ShownTime &first) {
    write(AfterFirstSet(current(), first));
}

// Calculates from one reading of the panel, but applies the outcome to a second one. A refusal is
// reported in between, and the report may keep the user waiting in a message box, so the panel is
// read again once it returns. The beep for a missing sign comes last, when the panel already shows
// the outcome.
void CalculatorPanel::calculate() {
    const CalculatorShown now = current();
    const CalculatorOutcome outcome = Calculate(InputOf(now));
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        ReportRefusal(messages_, window(), *refusal);
    }
    write(AfterCalculation(current(), outcome));
    if (std::holds_alternative<MissingSign>(outcome)) {
        messages_.beep();
    }
}

CalculatorShown CalculatorPanel::current() const {
    // The copy brings along the result, the sign and its colour, and the layout. The result boxes
    // are not read back, so text that got into them by another way than write() would be lost at
    // the next write().
    CalculatorShown now = shown_;
    now.first = timeIn(kFirstHours);
    now.second = timeIn(kSecondHours);
    now.constant = fields_[kConstant]->text().toStdString();
    return now;
}

// The texts of a set of three fields, hours first.
ShownTime CalculatorPanel::timeIn(std::size_t hoursField) const {
    // hoursField must be the hours of a set whose minutes and seconds follow it directly in Field:
    // kSecondHours reads kSecondHours, then kSecondMinutes as + 1 and kSecondSeconds as + 2.
    // writeTime() counts on the same order.
    return {fields_[hoursField]->text().toStdString(),
            fields_[hoursField + 1]->text().toStdString(),
            fields_[hoursField + 2]->text().toStdString()};
}

// Texts are handed to their boxes each time, since the user may have typed over what shown_
// remembers. The sign and the layout change only through here, so comparing them with shown_ is
// enough.
void CalculatorPanel::write(const CalculatorShown &shown) {
    writeTime(kFirstHours, shown.first);
    writeTime(kSecondHours, shown.second);
    fields_[kConstant]->write(ToQString(shown.constant));
    writeTime(kResultHours, shown.result);
    if (shown.signColour != shown_.signColour) {
        paintSign(shown.signColour);
    }
    if (shown.sign != shown_.sign) {
        sign_->setText(ToQString(SignOf(shown.sign)));
        sign_->setAccessibleName(SpokenSign(shown.sign));
    }
    if (shown.constantFor != shown_.constantFor) {
        arrangeConstant(shown.constantFor);
    }
    if (shown.secondPlace != shown_.secondPlace) {
        placeSecond(shown.secondPlace);
    }
    // Comes last: the comparisons above need the earlier picture, and stored any sooner the new
    // one would equal itself and nothing would be repainted or moved.
    shown_ = shown;
}

void CalculatorPanel::writeTime(std::size_t hoursField, const ShownTime &time) {
    fields_[hoursField]->write(ToQString(time.hours));
    fields_[hoursField + 1]->write(ToQString(time.minutes));
    fields_[hoursField + 2]->write(ToQString(time.seconds));
}

void CalculatorPanel::paintSign(SignColour colour) {
    QPalette colours = sign_->palette();
    switch (colour) {
    case SignColour::WindowText:
        // Taken from the panel's palette, not the label's, whose own WindowText may still be the
        // red or the button colour set by an earlier call.
        colours.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        break;
    case SignColour::ButtonText:
        // The label draws its text in WindowText, so the ButtonText colour is copied into that
        // role. ButtonText itself is not altered here and can be read again next time.
        colours.setColor(QPalette::WindowText, colours.color(QPalette::ButtonText));
        break;
    case SignColour::Red:
        colours.setColor(QPalette::WindowText, kMissingSignColour);
        break;
    }
    sign_->setPalette(colours);
}

// "X" and "/" move the constant over the second set's hours and minutes,
// within Frame1 (its top and height stay), and let it take a longer number;
// the tooltip says what it is for.
void CalculatorPanel::arrangeConstant(Operation operation) {
    TextBox *constant = fields_[kConstant];
    const TextBoxSpec &laidOut = kFields[kConstant];
    // Any other operation, None and Questioned included, puts back the place, typing limit and
    // tooltip the constant was laid out with.
    if (operation != Operation::Multiply && operation != Operation::Divide) {
        constant->setGeometry(ToPixels(laidOut.place));
        constant->setTypingLimit(laidOut.maxLength);
        constant->setToolTip(QString::fromLatin1(laidOut.tooltip));
        return;
    }
    // Top and height are read from the box as it stands and only left and width are replaced, so a
    // repeated call does not shift it: going from Multiply to Divide changes nothing but the
    // tooltip.
    const QRect place = constant->geometry();
    constant->setGeometry(TwipsToPixels(kConstantLeft), place.top(), TwipsToPixels(kConstantWidth),
                          place.height());
    constant->setTypingLimit(kConstantTypingLimit);
    constant->setToolTip(
        QString::fromLatin1(operation == Operation::Multiply ? kMultiplyTooltip : kDivideTooltip));
}

// The second set and the constant share their place.
void CalculatorPanel::placeSecond(SecondPlace place) {
    // Exactly one of the two is visible after this, as both tests look at the same value; hiding a
    // box leaves its text in it.
    for (const Field i : kSecondSet) {
        fields_[i]->setVisible(place != SecondPlace::Constant);
    }
    fields_[kConstant]->setVisible(place == SecondPlace::Constant);
    constantCaption_->setVisible(place == SecondPlace::Constant);
}

} // namespace hourvane
