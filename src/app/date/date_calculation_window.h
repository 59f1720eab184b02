#pragma once

#include "app/date/date_calculation_layout.h"
#include "shown/date_calculation_shown.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QRadioButton;

namespace hourvane {

class DateField;

// Today's date on the system clock, or the served date nearest to it.
Date Today();

class PeriodPartBox;
class TextBox;

// The Date Calculation: how far apart two dates are, in years, months and
// days, in days, in weeks and in working days; the date a period of years,
// months, weeks and days reaches from the first of them; and that date's
// facts. Every result follows the inputs as they change.
class DateCalculationWindow : public QWidget {
    Q_OBJECT

public:
    // The system's clock, or a test's fixed day.
    using Clock = Date (*)();

    // Both dates start on the day `clock` gives as the window opens; the
    // dates typed as words ("today", "tomorrow") are counted from the day it
    // gives as they are read.
    explicit DateCalculationWindow(Clock clock = Today);

    DateField *fromDate() const { return from_; }
    DateField *toDate() const { return to_; }
    // Why the date's text is no date, beside its field.
    TextBox *fromNoteField() const { return fromNote_; }
    TextBox *toNoteField() const { return toNote_; }
    QCheckBox *countEndDateBox() const { return countEndDate_; }
    TextBox *betweenResult(date_calculation_layout::BetweenResult result) const {
        return between_.at(result);
    }
    PeriodPartBox *periodPart(date_calculation_layout::PeriodPart part) const {
        return parts_.at(part);
    }
    QRadioButton *addOption() const { return add_; }
    QRadioButton *subtractOption() const { return subtract_; }
    TextBox *periodResult(date_calculation_layout::PeriodResult result) const {
        return periodResults_.at(result);
    }
    TextBox *aboutFromField() const { return aboutFrom_; }

protected:
    // Every result follows from the inputs, so closing loses nothing: Escape
    // closes the window as it would a dialog. An open calendar takes Escape
    // for itself and never passes it here.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildBetween(QWidget *frame);
    void buildPeriod(QWidget *frame);
    void chainTabOrder();
    // Writes the field's date as YYYY-MM-DD once the user has finished with
    // it, when its text is one.
    void showDateRead(DateField *field);

    // What the user has picked and typed.
    DateCalculationInputs inputs() const;
    // The one writer of the window's controls; it writes only what changes.
    void write(const DateCalculationShown &shown);

    DateField *from_ = nullptr;
    DateField *to_ = nullptr;
    TextBox *fromNote_ = nullptr;
    TextBox *toNote_ = nullptr;
    QCheckBox *countEndDate_ = nullptr;
    std::array<TextBox *, date_calculation_layout::kBetweenResultCount> between_{};
    std::array<PeriodPartBox *, date_calculation_layout::kPeriodPartCount> parts_{};
    QRadioButton *add_ = nullptr;
    QRadioButton *subtract_ = nullptr;
    std::array<TextBox *, date_calculation_layout::kPeriodResultCount> periodResults_{};
    TextBox *aboutFrom_ = nullptr;
    Clock clock_;
};

} // namespace hourvane
