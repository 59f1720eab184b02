/*
 * Walks a window's accessible tree and describes each control that ought to have a spoken name but
 * has none. SpokenName alone decides what counts as a name, so the walk and the tests that call it
 * directly agree.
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
        return true;
    default:
        return false;
    }
}

// An accessible item need not have a widget behind it. The cast then gives null and only the role
// decides. Testing the Tab bit also accepts wider policies that include it, such as StrongFocus.
bool TakesTabFocus(const QAccessibleInterface *control) {
    const auto *widget = qobject_cast<const QWidget *>(control->object());
    return widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0;
}

QString Describe(QAccessibleInterface *control) {
    const QObject *object = control->object();
    const QString name = object != nullptr ? object->objectName() : QString();
    return QStringLiteral("%1 (role 0x%2)")
        .arg(name.isEmpty() ? QStringLiteral("unnamed object") : name)
        .arg(static_cast<int>(control->role()), 0, 16);
}

void Walk(QAccessibleInterface *control, QStringList &unnamed) {
    if (control == nullptr) {
        return;
    }
    if ((NeedsName(control->role()) || TakesTabFocus(control)) &&
        SpokenName(control).trimmed().isEmpty()) {
        unnamed << Describe(control);
    }
    // Children are visited whether or not their parent has a name, so one gap does not hide those
    // below it.
    for (int i = 0; i < control->childCount(); ++i) {
        Walk(control->child(i), unnamed);
    }
}

} // namespace

QString SpokenName(QAccessibleInterface *control) {
    if (control == nullptr) {
        return {};
    }
#ifdef Q_OS_UNIX
    if (control->role() == QAccessible::ComboBox) {
        // Only a label names it; the titled frame around it is a label too,
        // but of every control in it.
        for (const auto &[label, relation] : control->relations(QAccessible::Label)) {
            if (label->role() == QAccessible::StaticText) {
                return label->text(QAccessible::Name);
            }
        }
        // Without such a label the list counts as unnamed, even when it has a chosen item to show,
        // and UnnamedControls reports it.
        return {};
    }
#endif
    return control->text(QAccessible::Name);
}

QStringList UnnamedControls(QWidget *window) {
    QStringList unnamed;
    Walk(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

} // namespace hourvane::testing
