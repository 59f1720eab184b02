/*
 * Builds the creator's controls from the layout constants and passes the three typed texts, with
 * the chosen unit, to CreateFraction. The outcome is either a fraction, written to the result box,
 * or a refusal, handed to ReportRefusal. Reading the boxes, choosing the unit and showing the
 * outcome are the panel's whole part in a conversion.
 */
#include "app/fraction/creator_panel.h"

#include "app/fraction/creator_layout.h"
#include "app/shell/report_refusal.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hourvane {

using namespace creator_layout;

CreatorPanel::CreatorPanel(MessageSink &messages, QWidget *parent)
    : QGroupBox(parent)
    , messages_(messages) {
    setObjectName(QStringLiteral("Frame3"));
    setAccessibleName(QStringLiteral("Fraction Creator"));
    setGeometry(ToPixels(kFramePlace));
    // The labels are made first, so controls made later lie above them wherever the two overlap.
    for (const LabelSpec &label : kLabels) {
        MakeLabel(this, label);
    }
    hoursField_ = MakeTextBox(this, kHoursField, kFieldStyle);
    minutesField_ = MakeTextBox(this, kMinutesField, kFieldStyle);
    secondsField_ = MakeTextBox(this, kSecondsField, kFieldStyle);
    convert_ = MakeButton(this, kConvert);
    clear_ = MakeButton(this, kClear);
    result_ = MakeTextBox(this, kResult, kFieldStyle);
    hours_ = MakeOption(this, kHours);
    minutes_ = MakeOption(this, kMinutes);
    seconds_ = MakeOption(this, kSeconds);

    connect(convert_, &QPushButton::clicked, this, &CreatorPanel::convert);
    connect(clear_, &QPushButton::clicked, this, &CreatorPanel::clearFields);
}

// Follows the layout from top to bottom, so the unit options come after the result.
QList<QWidget *> CreatorPanel::tabChain() const {
    return {hoursField_, minutesField_, secondsField_, convert_, clear_,
            result_,     hours_,        minutes_,      seconds_};
}

void CreatorPanel::setTabStops(bool tabStop) {
    SetTabStops(tabChain(), tabStop);
}

void CreatorPanel::convert() {
    const std::string hours = hoursField_->text().toStdString();
    const std::string minutes = minutesField_->text().toStdString();
    const std::string seconds = secondsField_->text().toStdString();
    // The texts are matched by position, so hours, minutes and seconds must keep this order;
    // swapping two would still compile.
    const CreatorOutcome outcome = CreateFraction({hours, minutes, seconds}, selectedUnit());
    if (const auto *shown = std::get_if<CreatedFraction>(&outcome)) {
        result_->write(ToQString(shown->value));
        return;
    }
    // std::get throws if the outcome holds something other than a Refusal, so a further kind of
    // outcome would need its own branch above.
    ReportRefusal(messages_, window(), std::get<Refusal>(outcome), [this] { clearFields(); });
}

void CreatorPanel::clearFields() {
    // The result is cleared with the inputs, so no answer is left standing beside empty boxes.
    for (TextBox *box : {hoursField_, minutesField_, secondsField_, result_}) {
        box->write(QString());
    }
}

std::optional<CreatorUnit> CreatorPanel::selectedUnit() const {
    // The options exclude each other; were several selected, the last one of
    // hours, minutes, seconds would decide.
    if (seconds_->isChecked()) {
        return CreatorUnit::Seconds;
    }
    if (minutes_->isChecked()) {
        return CreatorUnit::Minutes;
    }
    if (hours_->isChecked()) {
        return CreatorUnit::Hours;
    }
    // No option is checked; CreateFraction receives the empty value and decides what follows.
    return std::nullopt;
}

} // namespace hourvane
