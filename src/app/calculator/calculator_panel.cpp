#include "app/calculator/calculator_panel.h"

#include "app/shell/message_sink.h"
#include "app/widgets/controls.h"
#include "app/widgets/text_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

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
    {"Command1", "+", {3600, 720, 615, 375}, {Face::Sans, 18, true}, "Add"},
    {"Command2", "-", {3600, 1400, 615, 375}, {Face::Sans, 24, true}, "Minus"},
    {"Command3",
     "X",
     {3600, 2080, 615, 375},
     {Face::Sans, 9.75, true},
     "Multiply (With A Constant)"},
    {"Command4", "/", {3600, 2760, 615, 375}, {Face::Sans, 9.75, true}, "Divide (By A Constant)"},
    {"Command5", "=", {1080, 2160, 615, 375}, {Face::Sans, 13.5, false}, "Calculate"},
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

} // namespace

CalculatorPanel::CalculatorPanel(MessageSink &messages, QWidget *parent)
    : QWidget(parent)
    , messages_(messages) {
    setObjectName(QStringLiteral("Calculator"));
    setGeometry(ToPixels(kPanelPlace));

    // Created first, Frame1 lies beneath the window's own controls, so that
    // those drawn over it stay visible, and Display(4) covers Display(9).
    frame1_ = MakeFrame(this, "Frame1", kFrame1Place);
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        label1_[i] = MakeLabel(frame1_, kHeadings[i]);
    }
    label2_ = MakeLabel(frame1_, kSign);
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
}

} // namespace hourvane
