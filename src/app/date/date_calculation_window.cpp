#include "app/date/date_calculation_window.h"

#include "app/widgets/accessible_roles.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/date_field.h"
#include "app/widgets/keys.h"
#include "app/widgets/period_part_box.h"
#include "app/widgets/text_box.h"
#include "app/widgets/window_placement.h"
#include "date/civil_date.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <string>

namespace hourvane {
namespace {

using namespace date_calculation_layout;

void Describe(QWidget *input, const InputSpec &row) {
    input->setObjectName(QString::fromLatin1(row.name));
    input->setGeometry(ToPixels(row.place));
    input->setFont(MakeFont(kPlainFont));
    input->setToolTip(QString::fromLatin1(row.tooltip));
    input->setAccessibleName(QString::fromLatin1(row.accessibleName));
}

DateField *MakeDateField(QWidget *parent, const InputSpec &row) {
    auto *field = new DateField(parent);
    Describe(field, row);
    return field;
}

PeriodPartBox *MakePart(QWidget *parent, const InputSpec &row) {
    auto *part = new PeriodPartBox(parent);
    Describe(part, row);
    return part;
}

// Why a date's text is no date. A screen reader speaks it with its field,
// and Tab goes from one date straight to the other; the mouse still
// selects it to copy.
TextBox *MakeNote(QWidget *parent, const TextBoxSpec &row) {
    TextBox *note = MakeTextBox(parent, row, kResultStyle);
    SetTabStop(note, false);
    return note;
}

// A caption that names its control for a screen reader and, by its access
// key, takes the keyboard there.
void Caption(QWidget *parent, const LabelSpec &row, QWidget *control) {
    MakeLabel(parent, row)->setBuddy(control);
}

// Inputs are written without reporting the change: what is written with
// them follows from them already.
void WriteText(TextBox *field, const std::string &text) {
    const QSignalBlocker quiet(field);
    field->write(ToQString(text));
}

void WriteText(PeriodPartBox *part, const std::string &text) {
    const QSignalBlocker quiet(part);
    part->write(ToQString(text));
}

// A date field's note is also its description, which a screen reader
// speaks with the field. A hint can be longer than its box shows; its
// tooltip holds it whole.
void WriteNote(TextBox *note, DateField *field, const std::string &text) {
    const QString shown = ToQString(text);
    note->write(shown);
    note->setToolTip(shown);
    if (field->accessibleDescription() != shown) {
        field->setAccessibleDescription(shown);
    }
}

void WriteChecked(QAbstractButton *choice, bool checked) {
    if (choice->isChecked() != checked) {
        const QSignalBlocker quiet(choice);
        choice->setChecked(checked);
    }
}

} // namespace

DateCalculationWindow::DateCalculationWindow(Clock clock)
    : clock_(clock) {
    // A window to a screen reader, which Qt would take for a filler.
    PresentAs(*this, QAccessible::Window);
    setObjectName(QStringLiteral("DateCalculation"));
    setWindowTitle(QString::fromLatin1(kCaption));
    UseMinimiseOnlyFrame(this);
    setFont(MakeFont(kPlainFont));

    buildBetween(MakeFrame(this, "Frame1", kFrame1Place, kFrame1Caption, kPlainFont));
    buildPeriod(MakeFrame(this, "Frame2", kFrame2Place, kFrame2Caption, kPlainFont));
    QGroupBox *frame3 = MakeFrame(this, "Frame3", kFrame3Place, kFrame3Caption, kPlainFont);
    aboutFrom_ = MakeTextBox(frame3, kAboutFrom, kResultStyle);
    chainTabOrder();
    setFixedSize(ToPixels(kClientArea).size());

    write(DateCalculationAtStart(clock_()));
    const auto recompute = [this] { write(ShownFor(inputs(), clock_())); };
    connect(from_, &QLineEdit::textChanged, this, recompute);
    connect(to_, &QLineEdit::textChanged, this, recompute);
    // A date typed in another form is rewritten only once the user is done
    // with it: while typing, "2024-3-1" may still become "2024-3-15".
    connect(from_, &QLineEdit::editingFinished, this, [this] { showDateRead(from_); });
    connect(to_, &QLineEdit::editingFinished, this, [this] { showDateRead(to_); });
    connect(countEndDate_, &QCheckBox::toggled, this, recompute);
    for (PeriodPartBox *part : parts_) {
        connect(part, &PeriodPartBox::textChanged, this, recompute);
    }
    // Of the two choices, the one the user leaves reports the change.
    connect(add_, &QRadioButton::toggled, this, recompute);

    // Typing replaces the date the window opens on.
    from_->setFocus();
    from_->selectAll();
    CenterOnScreen(this);
}

void DateCalculationWindow::buildBetween(QWidget *frame) {
    from_ = MakeDateField(frame, kFromDate);
    Caption(frame, kFromCaption, from_);
    fromNote_ = MakeNote(frame, kFromNote);
    to_ = MakeDateField(frame, kToDate);
    Caption(frame, kToCaption, to_);
    toNote_ = MakeNote(frame, kToNote);
    countEndDate_ = MakeCheckBox(frame, kCountEndDate);
    for (std::size_t i = 0; i < between_.size(); ++i) {
        between_[i] = MakeTextBox(frame, kBetweenResults[i].field, kResultStyle);
        Caption(frame, kBetweenResults[i].caption, between_[i]);
    }
}

void DateCalculationWindow::buildPeriod(QWidget *frame) {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        parts_[i] = MakePart(frame, kParts[i]);
        Caption(frame, kPartCaptions[i], parts_[i]);
    }
    add_ = MakeOption(frame, kAdd);
    subtract_ = MakeOption(frame, kSubtract);
    for (std::size_t i = 0; i < periodResults_.size(); ++i) {
        periodResults_[i] = MakeTextBox(frame, kPeriodResults[i], kResultStyle);
    }
    // The date and its weekday have captions; the note speaks its own name.
    for (std::size_t i = 0; i < kPeriodCaptions.size(); ++i) {
        Caption(frame, kPeriodCaptions[i], periodResults_[i]);
    }
}

void DateCalculationWindow::chainTabOrder() {
    QList<QWidget *> chain{from_, to_, countEndDate_};
    chain.append(QList<QWidget *>(between_.cbegin(), between_.cend()));
    chain.append(QList<QWidget *>(parts_.cbegin(), parts_.cend()));
    chain.append({add_, subtract_});
    chain.append(QList<QWidget *>(periodResults_.cbegin(), periodResults_.cend()));
    chain.append(aboutFrom_);
    SetTabOrder(chain);
}

void DateCalculationWindow::showDateRead(DateField *field) {
    // As an edit, which Undo takes back to the form typed; the results
    // follow from the text's change as from any other.
    field->replaceText(ToQString(DateTextOnLeaving(field->text().toStdString(), clock_())));
}

void DateCalculationWindow::keyPressEvent(QKeyEvent *event) {
    if (IsPlainEscape(*event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

DateCalculationInputs DateCalculationWindow::inputs() const {
    return {.from = from_->text().toStdString(),
            .to = to_->text().toStdString(),
            .countEndDate = countEndDate_->isChecked(),
            .period = {.direction = subtract_->isChecked() ? Direction::Earlier : Direction::Later,
                       .years = parts_[kYears]->text().toStdString(),
                       .months = parts_[kMonths]->text().toStdString(),
                       .weeks = parts_[kWeeks]->text().toStdString(),
                       .days = parts_[kDays]->text().toStdString()}};
}

void DateCalculationWindow::write(const DateCalculationShown &shown) {
    const DateCalculationInputs &in = shown.inputs;
    WriteText(from_, in.from);
    WriteText(to_, in.to);
    WriteChecked(countEndDate_, in.countEndDate);
    WriteText(parts_[kYears], in.period.years);
    WriteText(parts_[kMonths], in.period.months);
    WriteText(parts_[kWeeks], in.period.weeks);
    WriteText(parts_[kDays], in.period.days);
    WriteChecked(add_, in.period.direction == Direction::Later);
    WriteChecked(subtract_, in.period.direction == Direction::Earlier);

    WriteNote(fromNote_, from_, shown.fromNote);
    WriteNote(toNote_, to_, shown.toNote);

    between_[kDifference]->write(ToQString(shown.between.difference));
    between_[kTotalDays]->write(ToQString(shown.between.totalDays));
    between_[kWeeksAndDays]->write(ToQString(shown.between.weeksAndDays));
    between_[kWorkingDays]->write(ToQString(shown.between.workingDays));
    periodResults_[kResultDate]->write(ToQString(shown.period.date));
    periodResults_[kResultWeekday]->write(ToQString(shown.period.weekday));
    periodResults_[kPeriodNote]->write(ToQString(shown.period.note));
    aboutFrom_->write(ToQString(shown.aboutFrom));
}

Date Today() {
    const QDate today = QDate::currentDate();
    return NearestServedDate(today.year(), today.month(), today.day());
}

} // namespace hourvane
