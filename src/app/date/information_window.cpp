/*
 * Shows a fixed window of wrapped text labels and draws the icon for its title bar. The
 * constructor does all the set-up, and the only event handled here is a key press.
 * InformationIcon() is a free function that needs no window and paints its picture afresh on each
 * call.
 */
#include "app/date/information_window.h"

#include "app/date/information_layout.h"
#include "app/widgets/accessible_roles.h"
#include "app/widgets/controls.h"
#include "app/widgets/keys.h"
#include "app/widgets/window_placement.h"

#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace hourvane {

using namespace information_layout;

InformationWindow::InformationWindow() {
    // A window to a screen reader, which Qt would take for a filler.
    PresentAs(*this, QAccessible::Window);
    setObjectName(QStringLiteral("Information"));
    setWindowTitle(QStringLiteral("Information"));
    UseMinimiseOnlyFrame(this);
    setWindowIcon(InformationIcon());

    QGroupBox *frame = MakeFrame(this, "Frame1", kFramePlace, kFrameCaption, kFrameFont);
    for (const LabelSpec &row : kFacts) {
        MakeLabel(frame, row)->setWordWrap(true);
    }

    // The size is fixed before the window is centred, since the centre depends on it.
    setFixedSize(ToPixels(kClientArea).size());
    CenterOnScreen(this);
}

void InformationWindow::keyPressEvent(QKeyEvent *event) {
    if (IsPlainEscape(*event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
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
        // The letter is laid out on a 16-unit square and scaled. At size 48 a unit is 3 pixels, so
        // the dot starts at 20.25 and is 7.5 wide; dot and stem are both centred on unit 8.
        const double unit = size / 16.0;
        painter.drawEllipse(QRectF(6.75 * unit, 2.75 * unit, 2.5 * unit, 2.5 * unit));
        painter.drawRect(QRectF(6.9 * unit, 6.5 * unit, 2.2 * unit, 6.5 * unit));
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace hourvane
