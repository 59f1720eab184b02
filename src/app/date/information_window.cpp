#include "app/date/information_window.h"

#include "app/widgets/controls.h"
#include "app/widgets/window_placement.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace hourvane {
namespace {

constexpr Place kClientArea{0, 0, 5055, 4950};
constexpr Place kFrame1Place{120, 120, 4815, 4695};
constexpr FontSpec kFrameFont{Face::Serif, 12, true, true};
constexpr FontSpec kFactFont{Face::Serif, 14.25, true};

constexpr std::array<LabelSpec, 3> kFacts{{
    {"Label1",
     "It was fully implemented in 1583. Therefore, any year before that can only be calculated "
     "in theory.",
     {240, 480, 4455, 1215},
     kFactFont},
    {"Label2",
     "Months January, March, May, July, August, October and December have 31 days. All the rest "
     "have 30 days except February, which has either 28 or 29 days.",
     {240, 1680, 4455, 1695},
     kFactFont},
    {"Label3",
     "This engine takes into account leap years and leap centuries for accuracy of analysis.",
     {240, 3480, 4455, 1095},
     kFactFont},
}};

} // namespace

Information::Information() {
    setObjectName(QStringLiteral("Information"));
    setWindowTitle(QStringLiteral("Information"));
    UseMinimiseOnlyFrame(this);
    setWindowIcon(InformationIcon());

    QGroupBox *frame =
        MakeFrame(this, "Frame1", kFrame1Place, "Facts About The Gregorian Calendar", kFrameFont);
    for (const LabelSpec &row : kFacts) {
        MakeLabel(frame, row)->setWordWrap(true);
    }

    setFixedSize(ToPixels(kClientArea).size());
    CenterOnScreen(this);
}

QIcon InformationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 90, 200));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        // The letter: a dot above a stem, in white.
        painter.setBrush(Qt::white);
        const double unit = size / 16.0;
        painter.drawEllipse(QRectF(6.75 * unit, 2.75 * unit, 2.5 * unit, 2.5 * unit));
        painter.drawRect(QRectF(6.9 * unit, 6.5 * unit, 2.2 * unit, 6.5 * unit));
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace hourvane
