/*
 * Holds the fixed geometry, captions and limits from which ConverterPanel builds its controls.
 * Only kFramePlace is measured on the parent; the other places count from the frame's own corner,
 * so the decimal field at 360 stands at 4680 + 360 = 5040 on the parent. Moving the frame
 * therefore moves the whole converter.
 */
#pragma once

#include "app/common/tool_faces.h"
#include "app/widgets/controls.h"

namespace hourvane::converter_layout {

// Frame2, the Fraction Converter, as designed: every control, in twips,
// within the frame.

inline constexpr Place kFramePlace{4680, 0, 2415, 3855};

using tool_faces::kButtonFont;
using tool_faces::kFieldStyle;
using tool_faces::kLabelFont;

// Its right edge, 360 + 1695 = 2055, is also that of the Min option below, 1320 + 735, so a change
// of width breaks that line unless both change.
inline constexpr TextBoxSpec kDecimal{.name = "Text1",
                                      .place = {360, 600, 1695, 405},
                                      .maxLength = 10,
                                      .tooltip = "Enter A Fractional Time Value Here",
                                      .accessibleName = "Decimal time value"};
// The three result boxes are locked, so the user cannot type in them; ConverterPanel::write()
// fills them.
inline constexpr TextBoxSpec kResultHours{.name = "Text2",
                                          .place = {480, 2160, 855, 375},
                                          .maxLength = 3,
                                          .locked = true,
                                          .tooltip = "Results Can Be Copied, Not Edited",
                                          .accessibleName = "Converted hours"};
inline constexpr TextBoxSpec kResultMinutes{.name = "Text3",
                                            .place = {480, 2760, 855, 375},
                                            .maxLength = 3,
                                            .locked = true,
                                            .tooltip = "Results Can Be Copied, Not Edited",
                                            .accessibleName = "Converted minutes"};
// Wider than the two boxes above and set further left, it ends at 240 + 1335 = 1575, which still
// clears the Sec label at 1800. Its lower edge, 3360 + 375 = 3735, leaves 120 twips to the end of
// the frame.
inline constexpr TextBoxSpec kResultSeconds{.name = "Text4",
                                            .place = {240, 3360, 1335, 375},
                                            .maxLength = 8,
                                            .locked = true,
                                            .tooltip = "Results Can Be Copied, Not Edited",
                                            .accessibleName = "Converted seconds"};

// The caption is a short form, so the full word is given for a screen reader.
inline constexpr ChoiceSpec kHours{.name = "Option1",
                                   .caption = "Hrs",
                                   .place = {360, 1080, 735, 375},
                                   .font = kButtonFont,
                                   .accessibleName = "Hours"};
inline constexpr ChoiceSpec kMinutes{.name = "Option2",
                                     .caption = "Min",
                                     .place = {1320, 1080, 735, 375},
                                     .font = kButtonFont,
                                     .accessibleName = "Minutes"};

// The two buttons share one row: this one ends at 200 + 950 = 1150, and Clear starts 120 twips
// further on, at 1270.
inline constexpr ButtonSpec kConvert{
    .name = "Command9", .caption = "Convert", .place = {200, 1560, 950, 375}, .font = kButtonFont};
// date_layout has a kClear too, so a source file that opens both namespaces cannot use the bare
// name.
inline constexpr ButtonSpec kClear{
    .name = "Command8", .caption = "Clear", .place = {1270, 1560, 950, 375}, .font = kButtonFont};

// Label5 to Label7 give the units of the result boxes, each a little lower than the top of its
// box: 2235 against 2160 for the hours. If a box moves, its label must be moved by hand.
inline constexpr LabelSpec kLabels[] = {
    {.name = "Label3",
     .caption = "Fraction Converter",
     .place = {260, 240, 1935, 375},
     .font = kLabelFont},
    {.name = "Label5", .caption = "Hrs", .place = {1800, 2235, 495, 375}, .font = kLabelFont},
    {.name = "Label6", .caption = "Min", .place = {1800, 2840, 495, 375}, .font = kLabelFont},
    {.name = "Label7", .caption = "Sec", .place = {1800, 3400, 495, 255}, .font = kLabelFont},
};

} // namespace hourvane::converter_layout
