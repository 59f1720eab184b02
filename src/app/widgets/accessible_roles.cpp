#include "app/widgets/accessible_roles.h"

#include "app/widgets/link_label.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QMenu>
#include <QWidget>

namespace hourvane {
namespace {

// Where PresentAs() and MarkAsDecoration() leave their word on a control.
constexpr char kRoleProperty[] = "hourvaneAccessibleRole";
constexpr char kDecorationProperty[] = "hourvaneDecoration";

// A control or window in the role the program gives it, listing the same
// children as Qt would but for its decorations.
class PresentedInterface final : public QAccessibleWidget {
public:
    PresentedInterface(QWidget *control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    int childCount() const override { return static_cast<int>(listed().size()); }

    QAccessibleInterface *child(int index) const override {
        const QWidgetList children = listed();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        return child != nullptr
                   ? static_cast<int>(listed().indexOf(qobject_cast<QWidget *>(child->object())))
                   : -1;
    }

private:
    // Qt lists the child widgets but for windows, focus frames and menus.
    QWidgetList listed() const {
        QWidgetList children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child != nullptr && !child->isWindow() &&
                qobject_cast<QFocusFrame *>(child) == nullptr &&
                qobject_cast<QMenu *>(child) == nullptr &&
                !child->property(kDecorationProperty).toBool()) {
                children << child;
            }
        }
        return children;
    }
};

// A drop-down list that offers a choice from its items only, named by its
// name (or its label) and valued by the item chosen; its one child is the
// list of items, which it opens and closes.
class ChoiceListInterface final : public QAccessibleWidget {
public:
    explicit ChoiceListInterface(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface *child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &action) override {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// A link, named by its accessible name (or its text), that a screen reader
// can activate as a click does.
class LinkInterface final : public QAccessibleWidget {
public:
    explicit LinkInterface(LinkLabel *link)
        : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && text.isEmpty() ? link()->text() : text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action == pressAction()) {
            link()->activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

// Qt asks for each class of the object, the most derived first, before its
// own interfaces of the same class; nothing here is an answer for a class
// that Qt knows better.
QAccessibleInterface *ProgramInterface(const QString &className, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (auto *link = qobject_cast<LinkLabel *>(widget); link != nullptr) {
        return new LinkInterface(link);
    }
    if (const QVariant role = widget->property(kRoleProperty); role.isValid()) {
        return new PresentedInterface(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    if (className == QLatin1String("QComboBox")) {
        auto *list = static_cast<QComboBox *>(widget);
        if (!list->isEditable()) {
            return new ChoiceListInterface(list);
        }
    }
    return nullptr;
}

} // namespace

void UseProgramAccessibility() {
    // Qt keeps its factories for the process; one install is enough. It must
    // come after QApplication's own, which it then goes before.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&ProgramInterface);
        return true;
    }();
}

void PresentAs(QWidget &control, QAccessible::Role role) {
    UseProgramAccessibility();
    control.setProperty(kRoleProperty, static_cast<int>(role));
}

void MarkAsDecoration(QWidget &control) {
    control.setProperty(kDecorationProperty, true);
    control.setFocusPolicy(Qt::NoFocus);
}

} // namespace hourvane
