#include "app/widgets/fonts.h"

#include <QGuiApplication>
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
    // Qt's windows platform draws text through GDI at 96 dpi and through
    // DirectWrite once the screen is scaled. GDI grid-fits Liberation Sans
    // Bold at 11 and 13 pixels, the buttons' and labels' sizes, to stems a
    // pixel wide: the bold face is chosen, yet drawn as thin as the regular
    // one. Asking for vertical hinting alone makes Qt draw through
    // DirectWrite at every dpi. Elsewhere the desktop's own hinting is kept.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        font.setHintingPreference(QFont::PreferVerticalHinting);
    }
    return font;
}

} // namespace hourvane
