#include "app/widgets/accessible_roles.h"

#include "app/widgets/link_label.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QItemSelectionModel>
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
// own interfaces of the same class; the answers here go by the object alone,
// and nothing here is an answer for a class that Qt knows better. A
// drop-down list is Qt's: on Linux it is named by its choice and labelled by
// its caption, as AT-SPI passes on both (AT-SPI gives it no value), and on
// Windows named by its caption with its choice as its value.
QAccessibleInterface *ProgramInterface(const QString & /*className*/, QObject *object) {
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

void KeepChoiceSelected(QComboBox &list) {
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list](int index) {
        list.view()->selectionModel()->setCurrentIndex(
            list.model()->index(index, list.modelColumn(), list.rootModelIndex()),
            QItemSelectionModel::ClearAndSelect);
    });
}

void MarkAsDecoration(QWidget &control) {
    control.setProperty(kDecorationProperty, true);
    control.setFocusPolicy(Qt::NoFocus);
}

} // namespace hourvane
