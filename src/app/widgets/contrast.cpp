#include "app/widgets/contrast.h"

#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace hourvane {
namespace {

// One sRGB channel, 0 to 1, made linear.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SeparatorColour(const QPalette &palette) {
    const QColor base = palette.color(QPalette::Base);
    // A frame's colours from the softest; of Dark and Light, one stands out
    // on a light background and the other on a dark one. The text colour is
    // legible wherever the field's text is.
    for (const QPalette::ColorRole role :
         {QPalette::Mid, QPalette::Dark, QPalette::Light, QPalette::Shadow}) {
        if (ContrastRatio(palette.color(role), base) >= kLegibleContrast) {
            return palette.color(role);
        }
    }
    return palette.color(QPalette::Text);
}

bool IsDarkPalette(const QPalette &palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

} // namespace hourvane
