#pragma once

class QColor;
class QPalette;

namespace hourvane {

// The contrast ratio of two colours as WCAG defines it, from 1 (the same
// luminance) to 21 (black on white). Text wants at least 3 to be legible at
// the program's sizes.
double ContrastRatio(const QColor &a, const QColor &b);
inline constexpr double kLegibleContrast = 3.0;

// Whether the palette draws light text on a dark window, as dark desktop
// themes do.
bool IsDarkPalette(const QPalette &palette);

// The colour of a line that parts two areas of a text field's background
// (the palette's Base): a colour of the palette's own that stands out from
// it by 3:1 at least. Styles draw such lines in Mid, which light and dark
// themes alike make too near their Base to be seen.
QColor SeparatorColour(const QPalette &palette);

} // namespace hourvane
