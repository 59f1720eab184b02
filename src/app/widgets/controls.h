#pragma once

#include "app/widgets/fonts.h"
#include "app/widgets/twips.h"

#include <QFlags>
#include <QList>
#include <Qt>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace hourvane {

class LinkLabel;
class TextBox;

// The layout tables of the windows are arrays of these rows: one row a
// control, as the design gives it. Texts are the program's own captions.

struct TextBoxSpec {
    const char *name;
    Place place;
    int maxLength = 0; // 0: no limit
    bool locked = false;
    const char *tooltip = nullptr;
    const char *accessibleName = nullptr;
};

struct ButtonSpec {
    const char *name;
    const char *caption;
    Place place;
    FontSpec font;
    const char *tooltip = nullptr;
    // What a screen reader says for a caption that is a symbol ("+", "=")
    // or an abbreviation; other controls speak their caption.
    const char *accessibleName = nullptr;
};

struct LabelSpec {
    const char *name;
    const char *caption;
    Place place;
    FontSpec font;
    const char *tooltip = nullptr;
};

// Option buttons and check boxes take the same row as a button; their
// accessible name stands in for an abbreviated caption ("Hrs").
using ChoiceSpec = ButtonSpec;

// Text boxes of one window share font and alignment, so they are given once.
struct TextBoxStyle {
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A list of choices of a tool's own, beside its caption.
struct ChoiceListSpec {
    const char *name;
    const char *tooltip;
    // Said without the caption's colon.
    const char *accessibleName;
    FontSpec font;
    int heightTwips;
};

TextBox *MakeTextBox(QWidget *parent, const TextBoxSpec &row, const TextBoxStyle &style);
QPushButton *MakeButton(QWidget *parent, const ButtonSpec &row);
// The caption names the list for a screen reader on Linux and the list's
// own name on Windows: both say the same. The choice stays selected in the
// list while it is closed (KeepChoiceSelected).
QComboBox *MakeChoiceList(QWidget *parent, QLabel *caption, const ChoiceListSpec &row);

QLabel *MakeLabel(QWidget *parent, const LabelSpec &row);
LinkLabel *MakeLink(QWidget *parent, const LabelSpec &row);
QRadioButton *MakeOption(QWidget *parent, const ChoiceSpec &row);
QCheckBox *MakeCheckBox(QWidget *parent, const ChoiceSpec &row);
QGroupBox *MakeFrame(QWidget *parent, const char *name, const Place &place,
                     const char *caption = nullptr, const FontSpec &captionFont = {});

// A control that is not a tab stop is passed over by Tab but can still be
// clicked into.
void SetTabStop(QWidget *control, bool tabStop);

// Chains the controls into the keyboard focus order, first to last.
void SetTabOrder(const QList<QWidget *> &controls);

} // namespace hourvane
