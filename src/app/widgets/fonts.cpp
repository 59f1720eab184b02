#include "app/widgets/fonts.h"

#include <QStringList>

namespace hourvane {

QFont MakeFont(const FontSpec &spec) {
    QFont font;
    if (spec.face == Face::Sans) {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
        font.setStyleHint(QFont::Serif);
    }
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace hourvane
