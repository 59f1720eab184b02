/*
 * Reads a window's accessibility tree for tests. Two recursive walks start from the interface Qt
 * gives for the window and go depth first, parent before children: one gathers object names, the
 * other reports controls for which a screen reader would have nothing to say. Both add to a list
 * owned by the caller and skip null interfaces, so a window without an interface gives an empty
 * list.
 */
#include "accessible_tree.h"

#include <QAccessible>
#include <QWidget>

namespace hourvane::testing {
namespace {

// Roles that a person uses or reads: a screen reader must say what each is.
bool NeedsName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::StaticText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::ScrollBar:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::StatusBar:
        return true;
    default:
        return false;
    }
}

// An accessible child need not be a widget, or have an object at all; the cast then gives null and
// the answer is false.
bool TakesTabFocus(const QAccessibleInterface *control) {
    const auto *widget = qobject_cast<const QWidget *>(control->object());
    return widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// The role is printed in hexadecimal, so a push button without an object name reads "unnamed
// object (role 0x2b)".
QString Describe(QAccessibleInterface *control) {
    const QObject *object = control->object();
    const QString name = object != nullptr ? object->objectName() : QString();
    return QStringLiteral("%1 (role 0x%2)")
        .arg(name.isEmpty() ? QStringLiteral("unnamed object") : name)
        .arg(static_cast<int>(control->role()), 0, 16);
}

void CollectNames(QAccessibleInterface *control, QStringList &names) {
    if (control == nullptr) {
        return;
    }
    const QObject *object = control->object();
    names << (object != nullptr ? object->objectName() : QString());
    for (int i = 0; i < control->childCount(); ++i) {
        CollectNames(control->child(i), names);
    }
}

void Walk(QAccessibleInterface *control, QStringList &unnamed) {
    if (control == nullptr) {
        return;
    }
    // Trimming makes a name of blanks count as no name. A reported control's children are still
    // visited below.
    if ((NeedsName(control->role()) || TakesTabFocus(control)) &&
        SpokenName(control).trimmed().isEmpty()) {
        unnamed << Describe(control);
    }
    for (int i = 0; i < control->childCount(); ++i) {
        Walk(control->child(i), unnamed);
    }
}

} // namespace

QString SpokenName(QAccessibleInterface *control) {
    return control != nullptr ? control->text(QAccessible::Name) : QString();
}

bool Showing(QAccessibleInterface *control) {
    const QAccessible::State state = control->state();
    return !state.invisible && !state.offscreen;
}

QStringList ObjectsInTree(QWidget *window) {
    QStringList names;
    CollectNames(QAccessible::queryAccessibleInterface(window), names);
    return names;
}

QStringList UnnamedControls(QWidget *window) {
    QStringList unnamed;
    Walk(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

} // namespace hourvane::testing
