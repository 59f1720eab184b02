#include "app/widgets/controls.h"

#include "app/widgets/text_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hourvane {
namespace {

void Put(QWidget *control, const char *name, const hourvane::Place &place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(ToPixels(place));
}

void SetTooltip(QWidget *control, const char *tooltip) {
    if (tooltip != nullptr) {
        control->setToolTip(QString::fromLatin1(tooltip));
    }
}

// Without a name of its own, a control speaks its caption or, for a field,
// nothing a person could use.
void SetAccessibleName(QWidget *control, const char *accessibleName) {
    if (accessibleName != nullptr) {
        control->setAccessibleName(QString::fromLatin1(accessibleName));
    }
}

} // namespace

TextBox *MakeTextBox(QWidget *parent, const TextBoxSpec &spec, const TextBoxStyle &style) {
    auto *box = new TextBox(parent);
    Put(box, spec.name, spec.place);
    box->setFont(MakeFont(style.font));
    box->setAlignment(style.alignment);
    box->setTypingLimit(spec.maxLength);
    // Locked: read-only, yet still selectable, copyable and a tab stop.
    box->setReadOnly(spec.locked);
    SetTooltip(box, spec.tooltip);
    SetAccessibleName(box, spec.accessibleName);
    return box;
}

QPushButton *MakeButton(QWidget *parent, const ButtonSpec &spec) {
    auto *button = new QPushButton(QString::fromLatin1(spec.caption), parent);
    Put(button, spec.name, spec.place);
    button->setFont(MakeFont(spec.font));
    button->setAutoDefault(false);
    SetTooltip(button, spec.tooltip);
    SetAccessibleName(button, spec.accessibleName);
    return button;
}

QLabel *MakeLabel(QWidget *parent, const LabelSpec &spec) {
    auto *label = new QLabel(QString::fromLatin1(spec.caption), parent);
    Put(label, spec.name, spec.place);
    label->setFont(MakeFont(spec.font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTooltip(label, spec.tooltip);
    return label;
}

QRadioButton *MakeOption(QWidget *parent, const ChoiceSpec &spec) {
    auto *option = new QRadioButton(QString::fromLatin1(spec.caption), parent);
    Put(option, spec.name, spec.place);
    option->setFont(MakeFont(spec.font));
    SetTooltip(option, spec.tooltip);
    SetAccessibleName(option, spec.accessibleName);
    return option;
}

QCheckBox *MakeCheckBox(QWidget *parent, const ChoiceSpec &spec) {
    auto *box = new QCheckBox(QString::fromLatin1(spec.caption), parent);
    Put(box, spec.name, spec.place);
    box->setFont(MakeFont(spec.font));
    SetTooltip(box, spec.tooltip);
    SetAccessibleName(box, spec.accessibleName);
    return box;
}

QGroupBox *MakeFrame(QWidget *parent, const char *name, const hourvane::Place &place,
                     const char *caption, const FontSpec &captionFont) {
    auto *frame = new QGroupBox(parent);
    Put(frame, name, place);
    if (caption != nullptr) {
        frame->setTitle(QString::fromLatin1(caption));
        frame->setFont(MakeFont(captionFont));
    }
    return frame;
}

void SetTabStop(QWidget *control, bool tabStop) {
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool IsTabStop(const QWidget *control) {
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

void SetTabOrder(std::initializer_list<QWidget *> controls) {
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace hourvane
