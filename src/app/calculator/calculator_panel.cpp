/*
 * Lays out a calculator for hours, minutes and seconds, turns its button clicks into a call of
 * Calculate, and puts the outcome back on the controls. An operation button records the operation
 * through showSign and switches the input between the second set of time fields and the single
 * constant. "=" then gathers the texts of the fields together with operation_, and the answer is
 * either a time to write, a refusal to report or a missing sign to mark. Texts live only in the
 * widgets, while operation_ is the one piece of state kept beside them. Fields and buttons sit in
 * arrays indexed by the layout's enumerators, so those enumerators and the array sizes must agree.
 */
#include "app/calculator/calculator_panel.h"

#include "app/calculator/calculator_layout.h"
#include "app/shell/message_sink.h"
#include "app/shell/report_refusal.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/text_box.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <string>
#include <variant>

namespace hourvane {
namespace {

using namespace calculator_layout;

// The sign after "=" found none.
constexpr QColor kMissingSignColour{255, 0, 0};

// The fields that give way to the constant. Emptying and showing or hiding both loop over this
// list, so the two steps cover the same three fields.
constexpr Field kSecondSet[] = {kSecondHours, kSecondMinutes, kSecondSeconds};

// What a screen reader says for the sign, which is a symbol or nothing.
QString SpokenSign(Operation operation) {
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
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // that checks enum switches can point out an operation added without its spoken text.
    return {};
}

} // namespace

CalculatorPanel::CalculatorPanel(MessageSink &messages, QWidget *parent)
    : QWidget(parent)
    , messages_(messages) {
    setObjectName(QStringLiteral("Calculator"));
    // A screen reader names the group the focus enters, which tells this
    // panel's "Clear" from the fraction tools' ones.
    setAccessibleName(QStringLiteral("Calculator"));
    setGeometry(ToPixels(kPanelPlace));

    // Created first, Frame1 lies beneath the window's own controls, so that
    // those drawn over it stay visible, and Display(4) covers Display(9).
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
    // The constant is a child of the frame, so its place counts from the frame's corner, while the
    // nine time fields below count from the panel's.
    fields_[kConstant] = MakeTextBox(frame_, kFields[kConstant], kFieldStyle);

    // Relies on the enumerators from kFirstHours to kResultSeconds following one another without a
    // gap, with kConstant outside that run. The run and the constant together fill the ten slots
    // of fields_, and clearValues and calculate use each slot without a null check.
    for (std::size_t i = kFirstHours; i <= kResultSeconds; ++i) {
        fields_[i] = MakeTextBox(this, kFields[i], kFieldStyle);
    }
    for (std::size_t i = kAdd; i <= kClear; ++i) {
        buttons_[i] = MakeButton(this, kButtons[i]);
    }
    // Made apart from the loop because its parent is the frame, not the panel.
    buttons_[kPassValue] = MakeButton(frame_, kButtons[kPassValue]);

    connect(addButton(), &QPushButton::clicked, this,
            [this] { chooseSetOperation(Operation::Add); });
    connect(subtractButton(), &QPushButton::clicked, this,
            [this] { chooseSetOperation(Operation::Subtract); });
    connect(multiplyButton(), &QPushButton::clicked, this,
            [this] { chooseConstantOperation(Operation::Multiply, kMultiplyTooltip); });
    connect(divideButton(), &QPushButton::clicked, this,
            [this] { chooseConstantOperation(Operation::Divide, kDivideTooltip); });
    connect(calculateButton(), &QPushButton::clicked, this, &CalculatorPanel::calculate);
    connect(clearButton(), &QPushButton::clicked, this, &CalculatorPanel::clearValues);
    connect(passValueButton(), &QPushButton::clicked, this, &CalculatorPanel::passValue);
}

// The arrays behind these accessors are filled only in the constructor, so a pointer handed out
// here keeps naming the same control.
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

// Follows the course of a calculation: first set, operation, second set, "=", result, then the two
// buttons that prepare the next one.
QList<QWidget *> CalculatorPanel::tabChain() const {
    return {firstHours(),     firstMinutes(),   firstSeconds(),    addButton(),
            subtractButton(), multiplyButton(), divideButton(),    secondHours(),
            secondMinutes(),  secondSeconds(),  calculateButton(), resultHours(),
            resultMinutes(),  resultSeconds(),  clearButton(),     passValueButton()};
}

// Only the second set is emptied. The first set and the last result stay, and so does the text of
// the constant, which is merely hidden. Pressing "+" and then "-" therefore empties the second set
// twice.
void CalculatorPanel::chooseSetOperation(Operation operation) {
    // Takes back the colour that a missing sign may have left. paintSign changes WindowText alone,
    // so ButtonText in the same palette still holds the ordinary colour to return to.
    paintSign(sign_->palette().color(QPalette::ButtonText));
    showSign(operation);
    for (const Field i : kSecondSet) {
        fields_[i]->write({});
    }
    showSecondSet(true);
    constantCaption_->setVisible(false);
}

// The second set is hidden but keeps its texts, and calculate still passes them along with the
// constant. Place and width come from fixed values rather than from the current ones, so repeated
// clicks do not shift the field further.
void CalculatorPanel::chooseConstantOperation(Operation operation, const char *tooltip) {
    paintSign(sign_->palette().color(QPalette::ButtonText));
    showSign(operation);
    showSecondSet(false);
    TextBox *constant = fields_[kConstant];
    // Already in pixels, so only the new left edge and width are converted; the top and height
    // carry over as they are.
    const QRect place = constant->geometry();
    constant->setGeometry(TwipsToPixels(kConstantLeft), place.top(), TwipsToPixels(kConstantWidth),
                          place.height());
    constant->setTypingLimit(kConstantTypingLimit);
    constant->write({});
    constant->setToolTip(QString::fromLatin1(tooltip));
    constantCaption_->setVisible(true);
}

// The loop covers the operands, the result and the constant alike. The constant's place, typing
// limit and tool tip are left alone, as chooseConstantOperation sets them again.
void CalculatorPanel::clearValues() {
    for (TextBox *field : fields_) {
        field->write({});
    }
    showSign(Operation::None);
    showSecondSet(true);
    constantCaption_->setVisible(false);
}

void CalculatorPanel::passValue() {
    // Copied before clearValues, which empties the result fields too. With a result of 5, 30 and 0
    // the first set ends up as 5, 30 and 0 and the other fields are empty; an empty result leaves
    // the first set empty as well.
    const std::array<QString, 3> result{resultHours()->text(), resultMinutes()->text(),
                                        resultSeconds()->text()};
    clearValues();
    firstHours()->write(result[0]);
    firstMinutes()->write(result[1]);
    firstSeconds()->write(result[2]);
}

void CalculatorPanel::calculate() {
    // The input views these texts, so they are kept for the call.
    std::array<std::string, 10> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = fields_[i]->text().toStdString();
    }
    // After a missing sign operation_ is Questioned, not None, so pressing "=" again straight away
    // passes Questioned.
    const CalculatorInput input{operation_,
                                {texts[kFirstHours], texts[kFirstMinutes], texts[kFirstSeconds]},
                                {texts[kSecondHours], texts[kSecondMinutes], texts[kSecondSeconds]},
                                texts[kConstant]};
    const CalculatorOutcome outcome = Calculate(input);

    // Only the result fields are written. Operands and operation_ stay, so "=" can be pressed
    // again after changing a single field.
    if (const auto *result = std::get_if<ShownTime>(&outcome)) {
        resultHours()->write(ToQString(result->hours));
        resultMinutes()->write(ToQString(result->minutes));
        resultSeconds()->write(ToQString(result->seconds));
    } else if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        // The clearing goes along as a callback, which leaves its timing to ReportRefusal instead
        // of emptying the fields before the report.
        ReportRefusal(messages_, window(), *refusal, [this] { clearValues(); });
    } else if (std::holds_alternative<MissingSign>(outcome)) {
        // The colour lasts until an operation button restores it. Nothing typed is cleared on this
        // path.
        paintSign(kMissingSignColour);
        showSign(Operation::Questioned);
        messages_.beep();
    }
}

// The one place that assigns operation_ after construction. Going through it keeps the operation
// that "=" runs, the visible sign and the spoken name in step.
void CalculatorPanel::showSign(Operation operation) {
    operation_ = operation;
    sign_->setText(ToQString(SignOf(operation)));
    sign_->setAccessibleName(SpokenSign(operation));
}

// Works on a copy of the palette and sets it back. Other roles must stay untouched, since the
// choose methods read the ordinary colour from ButtonText.
void CalculatorPanel::paintSign(const QColor &colour) {
    QPalette palette = sign_->palette();
    palette.setColor(QPalette::WindowText, colour);
    sign_->setPalette(palette);
}

// The second set and the constant share their place: one of them shows.
void CalculatorPanel::showSecondSet(bool shown) {
    for (const Field i : kSecondSet) {
        fields_[i]->setVisible(shown);
    }
    // The opposite flag keeps the two inputs from showing together. The constant's caption is not
    // handled here, so each caller sets it.
    fields_[kConstant]->setVisible(!shown);
}

} // namespace hourvane
