/*
 * Holds the text, fonts and positions of the Information window as constants, so that the window's
 * constructor only has to loop over them. The fact labels are placed relative to the frame, not to
 * the window.
 */
#pragma once

#include "app/widgets/controls.h"

#include <array>

namespace hourvane::information_layout {

// The Information window as designed: its client area, the frame and the
// three facts, in twips.

inline constexpr Place kClientArea{0, 0, 5055, 4950};
// Left, top, width, height: 120 + 4815 leaves a right margin of 120 in the client width of 5055,
// equal to the left one.
inline constexpr Place kFramePlace{120, 120, 4815, 4695};
inline constexpr const char *kFrameCaption = "Facts About The Gregorian Calendar";
inline constexpr FontSpec kFrameFont{Face::Serif, 12, true, true};
inline constexpr FontSpec kFactFont{Face::Serif, 14.25, true};

// The size 3 is part of the type, so a fourth fact needs it raised. The last label ends at 3480 +
// 1095 = 4575, within the frame's height of 4695.
inline constexpr std::array<LabelSpec, 3> kFacts{{
    {.name = "Label1",
     .caption = "It was fully implemented in 1583. Therefore, any year before that can only be "
                "calculated in theory.",
     .place = {240, 480, 4455, 1215},
     .font = kFactFont},
    {.name = "Label2",
     .caption = "Months January, March, May, July, August, October and December have 31 days. "
                "All the rest have 30 days except February, which has either 28 or 29 days.",
     .place = {240, 1680, 4455, 1695},
     .font = kFactFont},
    {.name = "Label3",
     .caption = "This engine takes into account leap years and leap centuries for accuracy of "
                "analysis.",
     .place = {240, 3480, 4455, 1095},
     .font = kFactFont},
}};

} // namespace hourvane::information_layout
