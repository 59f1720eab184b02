#include "app/widgets/fonts.h"

#include <QString>

namespace hourvane {

QFont MakeFont(const FontSpec &wanted) {
    QFont font;
    // One family, not a list of them: for a font with fallback families Qt
    // works out at once a list of every face of the system that could stand
    // in (a sort of all fonts by fontconfig), before anything is drawn.
    if (wanted.face == Face::Sans) {
        font.setFamily(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamily(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
    }
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

} // namespace hourvane
