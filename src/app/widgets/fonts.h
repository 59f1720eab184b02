#pragma once

#include <QFont>

namespace hourvane {

enum class Face { Sans, Serif };

// A font as the layout tables give it: face, size in points and style.
struct FontSpec {
    Face face = Face::Sans;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The layout was made for narrow faces: Liberation Sans and Liberation Serif
// are metric-compatible with Arial and Times New Roman. Where they are
// missing, the system's own rules find a stand-in: fontconfig's metric
// aliases (Arial and Times New Roman first), Windows's faces for the style
// hint (Arial, Times New Roman), and the system's sans and serif faces.
QFont MakeFont(const FontSpec &wanted);

} // namespace hourvane
