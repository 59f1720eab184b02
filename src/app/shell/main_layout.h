#pragma once

#include "app/widgets/controls.h"

namespace hourvane::main_layout {

// The main window as designed, in twips; its controls are the panels', in
// the faces of app/common/tool_faces.h.

inline constexpr Place kClientArea{0, 0, 9795, 3975};

// Outer widths, borders included, with the fraction section shown and
// hidden: hidden, the window ends just left of the Fraction Converter.
inline constexpr int kShownWidth = 9880;
inline constexpr int kHiddenWidth = 4680;

} // namespace hourvane::main_layout
