#include "app/date/signal_light.h"

#include "app/widgets/accessible_roles.h"
#include "app/widgets/focus_frame.h"

#include <QPalette>

namespace hourvane {

SignalLight::SignalLight(const QString &spokenName, QWidget *parent)
    : QFrame(parent)
    , spokenName_(spokenName) {
    // A status to a screen reader; a frame would be taken for a window.
    PresentAs(*this, QAccessible::StatusBar);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setOn(false);
}

void SignalLight::setOn(bool on) {
    on_ = on;
    // Off is the button face of the window's own palette, so it follows the
    // system colours.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, on ? QColor(0, 255, 0) : colours.color(QPalette::Button));
    setPalette(colours);
    setAccessibleName(spokenName_ + (on ? QStringLiteral(", on") : QStringLiteral(", off")));
}

void SignalLight::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    DrawFocusFrame(*this);
}

QColor SignalLight::colour() const {
    return palette().color(QPalette::Window);
}

} // namespace hourvane
