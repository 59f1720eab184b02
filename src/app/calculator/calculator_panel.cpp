#include "app/calculator/calculator_panel.h"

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

// The panel spans the window from its left edge to Frame1's right edge.
constexpr Place kPanelPlace{0, 0, 4485, 3975};
constexpr Place kFrame1Place{120, 0, 4365, 3855};

constexpr TextBoxStyle kFieldStyle{{Face::Sans, 12, true}, Qt::AlignCenter};

// Display(0) to Display(8) stand on the window; Display(9) lies in Frame1.
constexpr std::array<TextBoxSpec, 10> kDisplays{{
    {"Display(0)", {360, 600, 615, 375}, 3, false, "Enter Whole Hours", "First set, hours"},
    {"Display(1)", {1080, 600, 615, 375}, 3, false, "Enter Whole Minutes", "First set, minutes"},
    {"Display(2)", {1800, 600, 1455, 375}, 8, false, "Enter Seconds", "First set, seconds"},
    {"Display(3)", {360, 1560, 615, 375}, 3, false, "Enter Another Set", "Second set, hours"},
    {"Display(4)", {1080, 1560, 615, 375}, 3, false, "Enter Another Set", "Second set, minutes"},
    {"Display(5)", {1800, 1560, 1455, 375}, 8, false, "Enter Another Set", "Second set, seconds"},
    {"Display(6)", {360, 2760, 615, 375}, 3, true, "Result Displayed Here", "Result, hours"},
    {"Display(7)", {1080, 2760, 615, 375}, 3, true, "Result Displayed Here", "Result, minutes"},
    {"Display(8)", {1800, 2760, 1455, 375}, 9, true, "Result Displayed Here", "Result, seconds"},
    {"Display(9)", {960, 1560, 615, 375}, 3, false, "Enter Another Set", "Constant"},
}};

constexpr FontSpec kButtonFont{Face::Sans, 8.25, true};

// Command7 lies in Frame1; the others stand on the window.
constexpr std::array<ButtonSpec, 7> kCommands{{
    {"Command1", "+", {3600, 720, 615, 375}, {Face::Sans, 18, true}, "Add", "Add"},
    {"Command2", "-", {3600, 1400, 615, 375}, {Face::Sans, 24, true}, "Minus", "Subtract"},
    {"Command3",
     "X",
     {3600, 2080, 615, 375},
     {Face::Sans, 9.75, true},
     "Multiply (With A Constant)",
     "Multiply"},
    {"Command4",
     "/",
     {3600, 2760, 615, 375},
     {Face::Sans, 9.75, true},
     "Divide (By A Constant)",
     "Divide"},
    {"Command5", "=", {1080, 2160, 615, 375}, {Face::Sans, 13.5, false}, "Calculate", "Calculate"},
    {"Command6", "Clear", {360, 3360, 1335, 375}, kButtonFont},
    {"Command7", "Pass Value", {1680, 3360, 1455, 375}, kButtonFont, "Send Result To The Top"},
}};

constexpr std::array<LabelSpec, 3> kHeadings{{
    {"Label1(0)", "Hour", {300, 240, 615, 375}, {Face::Serif, 12, true}},
    {"Label1(1)", "Min", {1075, 240, 615, 375}, {Face::Serif, 12, true}},
    {"Label1(2)", "Seconds", {2010, 240, 855, 375}, {Face::Serif, 12, true}},
}};

constexpr LabelSpec kSign{"Label2", "", {1200, 1100, 495, 350}, {Face::Serif, 15.75, true}};
constexpr LabelSpec kConstantCaption{
    "Label4", "(Constant)", {1920, 1620, 1095, 255}, {Face::Sans, 9.75, true}};

// "X" and "/" move the constant field over the second set's hours and
// minutes, within Frame1 (its top and height stay), and let it take a longer
// number.
constexpr int kConstantLeft = 725;
constexpr int kConstantWidth = 1075;
constexpr int kConstantTypingLimit = 6;

constexpr const char *kMultiplyTooltip = "Enter A Value To Be Multiplied With";
constexpr const char *kDivideTooltip = "Enter A Value To Be Divided By";

// The sign after "=" found none.
constexpr QColor kMissingSignColour{255, 0, 0};

constexpr std::size_t kSecondSet[] = {3, 4, 5};
constexpr std::size_t kConstant = 9;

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
    frame1_ = MakeFrame(this, "Frame1", kFrame1Place);
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        label1_[i] = MakeLabel(frame1_, kHeadings[i]);
    }
    label2_ = MakeLabel(frame1_, kSign);
    // Centred, the sign keeps clear of the label's edges: drawn from the left
    // edge, the serif "/" overhangs it by a pixel and loses its tip.
    label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label2_->setAccessibleName(SpokenSign(Operation::None));
    label4_ = MakeLabel(frame1_, kConstantCaption);
    label4_->setVisible(false);
    display_[9] = MakeTextBox(frame1_, kDisplays[9], kFieldStyle);

    for (std::size_t i = 0; i < 9; ++i) {
        display_[i] = MakeTextBox(this, kDisplays[i], kFieldStyle);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        command_[i] = MakeButton(this, kCommands[i]);
    }
    command_[6] = MakeButton(frame1_, kCommands[6]);

    connect(command(1), &QPushButton::clicked, this,
            [this] { chooseSetOperation(Operation::Add); });
    connect(command(2), &QPushButton::clicked, this,
            [this] { chooseSetOperation(Operation::Subtract); });
    connect(command(3), &QPushButton::clicked, this,
            [this] { chooseConstantOperation(Operation::Multiply, kMultiplyTooltip); });
    connect(command(4), &QPushButton::clicked, this,
            [this] { chooseConstantOperation(Operation::Divide, kDivideTooltip); });
    connect(command(5), &QPushButton::clicked, this, &CalculatorPanel::calculate);
    connect(command(6), &QPushButton::clicked, this, &CalculatorPanel::clearValues);
    connect(command(7), &QPushButton::clicked, this, &CalculatorPanel::passValue);
}

void CalculatorPanel::chooseSetOperation(Operation operation) {
    paintSign(label2_->palette().color(QPalette::ButtonText));
    showSign(operation);
    for (const std::size_t i : kSecondSet) {
        display_[i]->write({});
    }
    showSecondSet(true);
    label4_->setVisible(false);
}

void CalculatorPanel::chooseConstantOperation(Operation operation, const char *tooltip) {
    paintSign(label2_->palette().color(QPalette::ButtonText));
    showSign(operation);
    showSecondSet(false);
    TextBox *constant = display_[kConstant];
    const QRect place = constant->geometry();
    constant->setGeometry(TwipsToPixels(kConstantLeft), place.top(), TwipsToPixels(kConstantWidth),
                          place.height());
    constant->setTypingLimit(kConstantTypingLimit);
    constant->write({});
    constant->setToolTip(QString::fromLatin1(tooltip));
    label4_->setVisible(true);
}

void CalculatorPanel::clearValues() {
    for (TextBox *field : display_) {
        field->write({});
    }
    showSign(Operation::None);
    showSecondSet(true);
    label4_->setVisible(false);
}

void CalculatorPanel::passValue() {
    const std::array<QString, 3> result{display_[6]->text(), display_[7]->text(),
                                        display_[8]->text()};
    clearValues();
    for (std::size_t i = 0; i < result.size(); ++i) {
        display_[i]->write(result[i]);
    }
}

void CalculatorPanel::calculate() {
    // The input views these texts, so they are kept for the call.
    std::array<std::string, 10> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = display_[i]->text().toStdString();
    }
    const CalculatorInput input{operation_,
                                {texts[0], texts[1], texts[2]},
                                {texts[3], texts[4], texts[5]},
                                texts[kConstant]};
    const CalculatorOutcome outcome = Calculate(input);

    if (const auto *result = std::get_if<ShownTime>(&outcome)) {
        display_[6]->write(ToQString(result->hours));
        display_[7]->write(ToQString(result->minutes));
        display_[8]->write(ToQString(result->seconds));
    } else if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        ReportRefusal(messages_, window(), *refusal, [this] { clearValues(); });
    } else if (std::holds_alternative<MissingSign>(outcome)) {
        paintSign(kMissingSignColour);
        showSign(Operation::Questioned);
        messages_.beep();
    }
}

void CalculatorPanel::showSign(Operation operation) {
    operation_ = operation;
    label2_->setText(ToQString(SignOf(operation)));
    label2_->setAccessibleName(SpokenSign(operation));
}

void CalculatorPanel::paintSign(const QColor &colour) {
    QPalette palette = label2_->palette();
    palette.setColor(QPalette::WindowText, colour);
    label2_->setPalette(palette);
}

// The second set and the constant share their place: one of them shows.
void CalculatorPanel::showSecondSet(bool shown) {
    for (const std::size_t i : kSecondSet) {
        display_[i]->setVisible(shown);
    }
    display_[kConstant]->setVisible(!shown);
}

} // namespace hourvane
