#pragma once

#include "app/about/feedback_address.h"
#include "app/widgets/controls.h"

#include <QColor>
#include <QPalette>
#include <array>

namespace hourvane::about_layout {

// The About window as designed: its client area and every control, in twips.

inline constexpr Place kClientArea{0, 0, 5730, 2505};

inline constexpr FontSpec kTitleFont{Face::Sans, 13.5, true};
inline constexpr FontSpec kLabelFont{Face::Sans, 9.75, true};
inline constexpr FontSpec kLinkFont{Face::Sans, 9.75, true, false, true};
inline constexpr FontSpec kButtonFont{Face::Sans, 8.25};

// picIcon, the program icon.
inline constexpr Place kIconBox{240, 240, 540, 540};

inline constexpr LabelSpec kTitle{.name = "lblTitle",
                                  .caption = "Hourvane v2",
                                  .place = {1050, 120, 3885, 405},
                                  .font = kTitleFont};
inline constexpr LabelSpec kVersion{.name = "lblVersion",
                                    .caption = "Version 2.0",
                                    .place = {1080, 600, 1365, 225},
                                    .font = kLabelFont};
inline constexpr LabelSpec kFeedbackCaption{.name = "Label2",
                                            .caption = "Send comments or feedback to",
                                            .place = {120, 960, 5415, 255},
                                            .font = kLabelFont};
// Made after Label2, so that it lies above it.
inline constexpr LabelSpec kFeedbackLink{.name = "Label3",
                                         .caption = kFeedbackAddress,
                                         .place = {3480, 949, 2175, 255},
                                         .font = kLinkFont,
                                         .tooltip = "Click Once"};

// A separator line from its left end to its right end at one height, in
// twips, drawn so many pixels wide: in its own colour on a light window, in
// the palette's colour of the same part (light over mid, an etched line) on
// a dark one, where white would glare.
struct LineSpec {
    const char *name;
    int left;
    int right;
    int top;
    int pixels;
    QRgb colour;
    QPalette::ColorRole darkRole;
};

// Both run past the right edge of the client area and end there.
inline constexpr std::array<LineSpec, 2> kLines{{
    {.name = "Line1(0)",
     .left = 0,
     .right = 5760,
     .top = 1320,
     .pixels = 2,
     .colour = qRgb(255, 255, 255),
     .darkRole = QPalette::Light},
    {.name = "Line1(1)",
     .left = 0,
     .right = 5760,
     .top = 1440,
     .pixels = 1,
     .colour = qRgb(128, 128, 128),
     .darkRole = QPalette::Mid},
}};

inline constexpr ButtonSpec kOk{
    .name = "cmdOK", .caption = "OK", .place = {4245, 1560, 1260, 345}, .font = kButtonFont};
inline constexpr ButtonSpec kSysInfo{.name = "cmdSysInfo",
                                     .caption = "&System Info...",
                                     .place = {4260, 2040, 1245, 345},
                                     .font = kButtonFont};

} // namespace hourvane::about_layout
