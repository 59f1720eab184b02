/*
 * Turns rows of the layout tables into Qt controls. The Make functions create a control as a child
 * of the given parent, which then owns it, and copy the row's texts and font into it. Put() gives
 * it its object name and its place in pixels; a choice list goes without Put(), so its caller has
 * to position it. SetTabStop() and SetTabOrder() work afterwards, on controls that already exist.
 */
#include "app/widgets/controls.h"

#include "app/widgets/accessible_roles.h"
#include "app/widgets/command_button.h"
#include "app/widgets/link_label.h"
#include "app/widgets/text_box.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hourvane {
namespace {

// The place counts from the parent's top left corner, so a control made with a frame as its parent
// moves with that frame. Names and texts are read as Latin-1, one character a byte: a UTF-8 "é" in
// a table would show as two characters.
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

// Labels and links are built alike from their row.
template <typename Label> Label *MakeAnyLabel(QWidget *parent, const LabelSpec &row) {
    auto *label = new Label(parent);
    Put(label, row.name, row.place);
    label->setText(QString::fromLatin1(row.caption));
    label->setFont(MakeFont(row.font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTooltip(label, row.tooltip);
    return label;
}

// Option buttons and check boxes are built alike from their row.
template <typename Choice> Choice *MakeChoice(QWidget *parent, const ChoiceSpec &row) {
    auto *choice = new Choice(QString::fromLatin1(row.caption), parent);
    Put(choice, row.name, row.place);
    choice->setFont(MakeFont(row.font));
    SetTooltip(choice, row.tooltip);
    SetAccessibleName(choice, row.accessibleName);
    return choice;
}

} // namespace

TextBox *MakeTextBox(QWidget *parent, const TextBoxSpec &row, const TextBoxStyle &style) {
    auto *box = new TextBox(parent);
    Put(box, row.name, row.place);
    box->setFont(MakeFont(style.font));
    box->setAlignment(style.alignment);
    box->setTypingLimit(row.maxLength);
    // Locked: read-only, yet still selectable, copyable and a tab stop.
    box->setReadOnly(row.locked);
    SetTooltip(box, row.tooltip);
    SetAccessibleName(box, row.accessibleName);
    return box;
}

QComboBox *MakeChoiceList(QWidget *parent, QLabel *caption, const ChoiceListSpec &row) {
    auto *list = new QComboBox(parent);
    KeepChoiceSelected(*list);
    list->setObjectName(QString::fromLatin1(row.name));
    list->setFont(MakeFont(row.font));
    list->setMinimumHeight(TwipsToPixels(row.heightTwips));
    list->setToolTip(QString::fromLatin1(row.tooltip));
    list->setAccessibleName(QString::fromLatin1(row.accessibleName));
    list->view()->setAccessibleName(QString::fromLatin1(row.accessibleName));
    // Replaces the top alignment MakeLabel() sets, so that the caption stands level with the
    // middle of the list beside it.
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setAccessibleName(QString::fromLatin1(row.accessibleName));
    caption->setBuddy(list);
    return list;
}

QPushButton *MakeButton(QWidget *parent, const ButtonSpec &row) {
    auto *button = new CommandButton(QString::fromLatin1(row.caption), parent);
    Put(button, row.name, row.place);
    button->setFont(MakeFont(row.font));
    // In a QDialog, Qt makes an auto-default button the default as it takes the focus; with this
    // off, the default stays with the button it was given to.
    button->setAutoDefault(false);
    SetTooltip(button, row.tooltip);
    SetAccessibleName(button, row.accessibleName);
    return button;
}

QLabel *MakeLabel(QWidget *parent, const LabelSpec &row) {
    return MakeAnyLabel<QLabel>(parent, row);
}

LinkLabel *MakeLink(QWidget *parent, const LabelSpec &row) {
    return MakeAnyLabel<LinkLabel>(parent, row);
}

// Qt lets option buttons under one parent exclude each other, so two independent choices need a
// parent each, such as a frame from MakeFrame().
QRadioButton *MakeOption(QWidget *parent, const ChoiceSpec &row) {
    return MakeChoice<QRadioButton>(parent, row);
}

QCheckBox *MakeCheckBox(QWidget *parent, const ChoiceSpec &row) {
    return MakeChoice<QCheckBox>(parent, row);
}

QGroupBox *MakeFrame(QWidget *parent, const char *name, const hourvane::Place &place,
                     const char *caption, const FontSpec &captionFont) {
    auto *frame = new QGroupBox(parent);
    Put(frame, name, place);
    // Without a caption the caption font is ignored and the frame keeps the font it inherits.
    if (caption != nullptr) {
        frame->setTitle(QString::fromLatin1(caption));
        frame->setFont(MakeFont(captionFont));
    }
    return frame;
}

void SetTabStop(QWidget *control, bool tabStop) {
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void SetTabOrder(const QList<QWidget *> &controls) {
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        // For A, B, C this links A to B, then B to C. The order counts, since each call puts its
        // second control right after its first; a list of one or none changes nothing.
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace hourvane
