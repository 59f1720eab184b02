#include "app/widgets/period_part_box.h"

#include "app/widgets/text_box.h"
#include "date/date_shift.h"
#include "date/date_texts.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <variant>

namespace hourvane {

PeriodPartBox::PeriodPartBox(QWidget *parent)
    : QAbstractSpinBox(parent)
    , edit_(new TextBox(this)) {
    // QAbstractSpinBox, unlike QSpinBox, holds no value of its own that
    // would rewrite the text: the text is the part.
    // The name of QAbstractSpinBox's own line edit, by which Qt's
    // accessibility leaves it out of what the box lists: a screen reader
    // reads the box, a spin box, and its text as one control.
    edit_->setObjectName(QStringLiteral("qt_spinbox_lineedit"));
    setLineEdit(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &PeriodPartBox::textChanged);
}

void PeriodPartBox::write(const QString &text) {
    edit_->write(text);
}

std::optional<int> PeriodPartBox::typedPart() const {
    const PeriodPartCheck read = ReadPeriodPart(edit_->text().toStdString());
    const auto *part = std::get_if<int>(&read);
    return part != nullptr ? std::optional<int>(*part) : std::nullopt;
}

int PeriodPartBox::value() const {
    return typedPart().value_or(0);
}

void PeriodPartBox::setValue(int value) {
    const QString digits = QString::number(std::clamp(value, minimum(), maximum()));
    if (digits != edit_->text()) {
        edit_->selectAll();
        edit_->insert(digits);
    }
}

int PeriodPartBox::maximum() const {
    return kLargestPeriodPart;
}

QAbstractSpinBox::StepEnabled PeriodPartBox::stepEnabled() const {
    const std::optional<int> part = typedPart();
    if (isReadOnly() || !part) {
        return StepNone;
    }
    StepEnabled enabled = StepNone;
    if (*part > minimum()) {
        enabled |= StepDownEnabled;
    }
    if (*part < maximum()) {
        enabled |= StepUpEnabled;
    }
    return enabled;
}

void PeriodPartBox::stepBy(int steps) {
    const std::optional<int> part = typedPart();
    if (!part) {
        return;
    }
    // In a wider type: the wheel may ask for any number of steps.
    const long long stepped = std::clamp<long long>(*part + static_cast<long long>(steps),
                                                    minimum(), maximum()); // [0, 99999]
    setValue(static_cast<int>(stepped));
    selectAll();
}

QSize PeriodPartBox::sizeHint() const {
    ensurePolished();
    // The widest part, a space after it and room for the caret.
    const int width = fontMetrics().horizontalAdvance(QString::number(maximum()) + u' ') + 2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                     QSize(width, edit_->sizeHint().height()), this);
}

QSize PeriodPartBox::minimumSizeHint() const {
    return sizeHint();
}

} // namespace hourvane
