#pragma once

#include "app/common/tool_faces.h"
#include "app/widgets/controls.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace hourvane::calculator_layout {

// The two-set calculator as designed: every control, in twips. Display(0)
// to Display(8) and Command1 to Command6 stand on the window; Frame1 lies
// beneath them and holds the headings, the sign, the constant's caption,
// Command7 and Display(9).

// The panel spans the window from its left edge to Frame1's right edge.
inline constexpr Place kPanelPlace{0, 0, 4485, 3975};
inline constexpr Place kFramePlace{120, 0, 4365, 3855};

using tool_faces::kButtonFont;
using tool_faces::kFieldStyle;
using tool_faces::kLabelFont;

// The fields in the order of their rows below.
enum Field : std::size_t {
    kFirstHours,
    kFirstMinutes,
    kFirstSeconds,
    kSecondHours,
    kSecondMinutes,
    kSecondSeconds,
    kResultHours,
    kResultMinutes,
    kResultSeconds,
    kConstant,
};

inline constexpr std::array<TextBoxSpec, 10> kFields{{
    {.name = "Display(0)",
     .place = {360, 600, 615, 375},
     .maxLength = 3,
     .tooltip = "Enter Whole Hours",
     .accessibleName = "First set, hours"},
    {.name = "Display(1)",
     .place = {1080, 600, 615, 375},
     .maxLength = 3,
     .tooltip = "Enter Whole Minutes",
     .accessibleName = "First set, minutes"},
    {.name = "Display(2)",
     .place = {1800, 600, 1455, 375},
     .maxLength = 8,
     .tooltip = "Enter Seconds",
     .accessibleName = "First set, seconds"},
    {.name = "Display(3)",
     .place = {360, 1560, 615, 375},
     .maxLength = 3,
     .tooltip = "Enter Another Set",
     .accessibleName = "Second set, hours"},
    {.name = "Display(4)",
     .place = {1080, 1560, 615, 375},
     .maxLength = 3,
     .tooltip = "Enter Another Set",
     .accessibleName = "Second set, minutes"},
    {.name = "Display(5)",
     .place = {1800, 1560, 1455, 375},
     .maxLength = 8,
     .tooltip = "Enter Another Set",
     .accessibleName = "Second set, seconds"},
    {.name = "Display(6)",
     .place = {360, 2760, 615, 375},
     .maxLength = 3,
     .locked = true,
     .tooltip = "Result Displayed Here",
     .accessibleName = "Result, hours"},
    {.name = "Display(7)",
     .place = {1080, 2760, 615, 375},
     .maxLength = 3,
     .locked = true,
     .tooltip = "Result Displayed Here",
     .accessibleName = "Result, minutes"},
    {.name = "Display(8)",
     .place = {1800, 2760, 1455, 375},
     .maxLength = 9,
     .locked = true,
     .tooltip = "Result Displayed Here",
     .accessibleName = "Result, seconds"},
    // In Frame1, at the screen place of Display(4), which covers it.
    {.name = "Display(9)",
     .place = {960, 1560, 615, 375},
     .maxLength = 3,
     .tooltip = "Enter Another Set",
     .accessibleName = "Constant"},
}};

// One row per Field, in its order: the row of Field i is the control
// Display(i), for the ten fields Display(0) to Display(9).
static_assert(kFields.size() == kConstant + 1 && [] {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const std::string_view name = kFields[i].name;
        if (name.size() != 10 || !name.starts_with("Display(") ||
            name[8] != static_cast<char>('0' + i) || name[9] != ')') {
            return false;
        }
    }
    return true;
}());

// The buttons in the order of their rows below.
enum Button : std::size_t {
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kCalculate,
    kClear,
    kPassValue,
};

inline constexpr std::array<ButtonSpec, 7> kButtons{{
    {.name = "Command1",
     .caption = "+",
     .place = {3600, 720, 615, 375},
     .font = {Face::Sans, 18, true},
     .tooltip = "Add",
     .accessibleName = "Add"},
    {.name = "Command2",
     .caption = "-",
     .place = {3600, 1400, 615, 375},
     .font = {Face::Sans, 24, true},
     .tooltip = "Minus",
     .accessibleName = "Subtract"},
    {.name = "Command3",
     .caption = "X",
     .place = {3600, 2080, 615, 375},
     .font = {Face::Sans, 9.75, true},
     .tooltip = "Multiply (With A Constant)",
     .accessibleName = "Multiply"},
    {.name = "Command4",
     .caption = "/",
     .place = {3600, 2760, 615, 375},
     .font = {Face::Sans, 9.75, true},
     .tooltip = "Divide (By A Constant)",
     .accessibleName = "Divide"},
    {.name = "Command5",
     .caption = "=",
     .place = {1080, 2160, 615, 375},
     .font = {Face::Sans, 13.5, false},
     .tooltip = "Calculate",
     .accessibleName = "Calculate"},
    {.name = "Command6", .caption = "Clear", .place = {360, 3360, 1335, 375}, .font = kButtonFont},
    // In Frame1.
    {.name = "Command7",
     .caption = "Pass Value",
     .place = {1680, 3360, 1455, 375},
     .font = kButtonFont,
     .tooltip = "Send Result To The Top"},
}};

inline constexpr FontSpec kHeadingFont{Face::Serif, 12, true};
inline constexpr std::array<LabelSpec, 3> kHeadings{{
    {.name = "Label1(0)", .caption = "Hour", .place = {300, 240, 615, 375}, .font = kHeadingFont},
    {.name = "Label1(1)", .caption = "Min", .place = {1075, 240, 615, 375}, .font = kHeadingFont},
    {.name = "Label1(2)",
     .caption = "Seconds",
     .place = {2010, 240, 855, 375},
     .font = kHeadingFont},
}};

inline constexpr LabelSpec kSign{.name = "Label2",
                                 .caption = "",
                                 .place = {1200, 1100, 495, 350},
                                 .font = {Face::Serif, 15.75, true}};
inline constexpr LabelSpec kConstantCaption{.name = "Label4",
                                            .caption = "(Constant)",
                                            .place = {1920, 1620, 1095, 255},
                                            .font = kLabelFont};

// "X" and "/" move the constant field over the second set's hours and
// minutes, within Frame1 (its top and height stay), and let it take a longer
// number.
inline constexpr int kConstantLeft = 725;
inline constexpr int kConstantWidth = 1075;
inline constexpr int kConstantTypingLimit = 6;

inline constexpr const char *kMultiplyTooltip = "Enter A Value To Be Multiplied With";
inline constexpr const char *kDivideTooltip = "Enter A Value To Be Divided By";

} // namespace hourvane::calculator_layout
