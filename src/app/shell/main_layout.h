#pragma once

#include "app/widgets/controls.h"

namespace hourvane::main_layout {

// The main window as designed, in twips; its controls are the panels'.

inline constexpr Place kClientArea{0, 0, 9795, 3975};

// Outer widths, borders included, with the fraction section shown and
// hidden: hidden, the window ends just left of the Fraction Converter.
inline constexpr int kShownWidth = 9880;
inline constexpr int kHiddenWidth = 4680;

// The faces of the three tools on the window: every text box 12-point bold
// sans-serif and centred, buttons and option buttons 8.25-point bold, the
// other labels 9.75-point bold. Buttons and headings with a face of their own
// say so in their rows.
inline constexpr TextBoxStyle kFieldStyle{{Face::Sans, 12, true}, Qt::AlignCenter};
inline constexpr FontSpec kButtonFont{Face::Sans, 8.25, true};
inline constexpr FontSpec kLabelFont{Face::Sans, 9.75, true};

} // namespace hourvane::main_layout
