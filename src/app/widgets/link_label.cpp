#include "app/widgets/link_label.h"

#include "app/widgets/accessible_roles.h"
#include "app/widgets/keys.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace hourvane {

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent) {
    UseProgramAccessibility();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::activate() {
    emit activated();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// Space and Enter activate a focused link, as they press a focused button;
// Enter so goes no further, to a dialog's default button.
void LinkLabel::keyPressEvent(QKeyEvent *event) {
    if (IsPlainEnter(*event) ||
        (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)) {
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace hourvane
