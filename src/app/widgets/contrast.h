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

} // namespace hourvane
