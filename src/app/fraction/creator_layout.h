/*
 * Fixes the place, text and limits of what the Fraction Creator shows, as compile-time data
 * without behaviour. The panel's constructor passes each spec to a maker function, and turns
 * kFramePlace into pixels for its own geometry. kFieldStyle is not used by the specs here; it is
 * brought in for the panel, which passes it along with every text box. The designated initialisers
 * must keep the order in which the spec types declare their members, and a member left out takes
 * its default.
 */
#pragma once

#include "app/common/tool_faces.h"
#include "app/widgets/controls.h"

namespace hourvane::creator_layout {

// Frame3, the Fraction Creator, as designed: every control, in twips, within
// the frame.

inline constexpr Place kFramePlace{7290, 0, 2415, 3855};

using tool_faces::kButtonFont;
using tool_faces::kFieldStyle;
using tool_faces::kLabelFont;

// The limit counts characters, so 999 is the largest whole number that fits.
inline constexpr TextBoxSpec kHoursField{.name = "Text5",
                                         .place = {480, 600, 855, 375},
                                         .maxLength = 3,
                                         .tooltip = "Enter Whole Hours",
                                         .accessibleName = "Hours to convert"};
inline constexpr TextBoxSpec kMinutesField{.name = "Text6",
                                           .place = {480, 1080, 855, 375},
                                           .maxLength = 3,
                                           .tooltip = "Enter Whole Minutes",
                                           .accessibleName = "Minutes to convert"};
// Starts further left than the two fields above to make room for eight characters, yet ends at 240
// + 1335 = 1575, short of the unit labels at 1800.
inline constexpr TextBoxSpec kSecondsField{.name = "Text7",
                                           .place = {240, 1560, 1335, 375},
                                           .maxLength = 8,
                                           .tooltip = "Enter Seconds",
                                           .accessibleName = "Seconds to convert"};
// Locked against typing, but still part of the panel's tab chain, so the keyboard can reach it to
// copy the result.
inline constexpr TextBoxSpec kResult{.name = "Text8",
                                     .place = {385, 2760, 1695, 420},
                                     .maxLength = 11,
                                     .locked = true,
                                     .tooltip = "Result Can Be Copied, Not Edited",
                                     .accessibleName = "Decimal result"};

// The three options share the top 3430 and so form one row. The captions are abbreviated; the
// accessible names carry the full words.
inline constexpr ChoiceSpec kHours{.name = "Option3",
                                   .caption = "Hrs",
                                   .place = {180, 3430, 735, 255},
                                   .font = kButtonFont,
                                   .accessibleName = "Hours"};
inline constexpr ChoiceSpec kMinutes{.name = "Option4",
                                     .caption = "Min",
                                     .place = {900, 3430, 735, 255},
                                     .font = kButtonFont,
                                     .accessibleName = "Minutes"};
inline constexpr ChoiceSpec kSeconds{.name = "Option5",
                                     .caption = "Sec",
                                     .place = {1600, 3430, 735, 255},
                                     .font = kButtonFont,
                                     .accessibleName = "Seconds"};

inline constexpr ButtonSpec kConvert{
    .name = "Command11", .caption = "Convert", .place = {200, 2160, 950, 375}, .font = kButtonFont};
inline constexpr ButtonSpec kClear{
    .name = "Command12", .caption = "Clear", .place = {1280, 2160, 950, 375}, .font = kButtonFont};

// The constructor makes one label for each row, so a new row needs no other change. The unit
// labels start 70 to 75 twips below the top of their fields (675 against 600 for hours); a field
// that moves needs its label moved too.
inline constexpr LabelSpec kLabels[] = {
    {.name = "Label8",
     .caption = "Fraction Creator",
     .place = {390, 240, 1695, 375},
     .font = kLabelFont},
    {.name = "Label9", .caption = "Hrs", .place = {1800, 675, 495, 375}, .font = kLabelFont},
    {.name = "Label10", .caption = "Min", .place = {1800, 1150, 495, 375}, .font = kLabelFont},
    {.name = "Label11", .caption = "Sec", .place = {1800, 1630, 495, 255}, .font = kLabelFont},
};

} // namespace hourvane::creator_layout
