#pragma once

#include "app/widgets/controls.h"

namespace hourvane::tool_faces {

// The faces of the three tools on the main window, which the Time Sum
// shares: every text box 12-point bold sans-serif and centred, buttons and
// option buttons 8.25-point bold, the other labels 9.75-point bold. Buttons
// and headings with a face of their own say so in their rows.
inline constexpr TextBoxStyle kFieldStyle{{Face::Sans, 12, true}, Qt::AlignCenter};
inline constexpr FontSpec kButtonFont{Face::Sans, 8.25, true};
inline constexpr FontSpec kLabelFont{Face::Sans, 9.75, true};

} // namespace hourvane::tool_faces
