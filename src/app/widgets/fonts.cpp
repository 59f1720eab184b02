#include "app/widgets/fonts.h"

#include <QStringList>

namespace hourvane {

QFont MakeFont(const FontSpec &wanted) {
    QFont font;
    if (wanted.face == Face::Sans) {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
        font.setStyleHint(QFont::Serif);
    }
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

} // namespace hourvane
