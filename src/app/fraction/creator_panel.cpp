/*
 * Runs the Fraction Creator: it builds the controls from the layout's specs, hands the typed texts
 * and the chosen unit to CreateFraction, and shows the outcome. Convert and Clear both end in
 * write(), which fills the boxes and records their contents in shown_. current() relies on that
 * record for the result.
 */
#include "app/fraction/creator_panel.h"

#include "app/common/report_refusal.h"
#include "app/fraction/creator_layout.h"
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
    for (const LabelSpec &label : kLabels) {
        MakeLabel(this, label);
    }
    // Made in the order tabChain() lists them, which is also the order Qt gives the focus by
    // default.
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
    // Empties the four text boxes and the remembered result; the selected unit stays, as write()
    // does not touch the options.
    connect(clear_, &QPushButton::clicked, this, [this] { write({}); });
}

QList<QWidget *> CreatorPanel::tabChain() const {
    return {hoursField_, minutesField_, secondsField_, convert_, clear_,
            result_,     hours_,        minutes_,      seconds_};
}

void CreatorPanel::convert() {
    const CreatorShown now = current();
    // The texts go in as typed, an empty box as an empty string.
    const CreatorOutcome outcome =
        CreateFraction({now.time.hours, now.time.minutes, now.time.seconds}, selectedUnit());
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        ReportRefusal(messages_, window(), *refusal);
    }
    // Reached after a refusal as well. The fields are read again, so the new state starts from
    // what they hold after the report, not from the earlier snapshot.
    write(AfterCreation(current(), outcome));
}

// Only the inputs are read from the boxes; the result comes from shown_. With 2 typed over 1 since
// the last conversion, this gives hours "2" beside the old result.
CreatorShown CreatorPanel::current() const {
    CreatorShown now = shown_;
    now.time = {hoursField_->text().toStdString(), minutesField_->text().toStdString(),
                secondsField_->text().toStdString()};
    return now;
}

void CreatorPanel::write(const CreatorShown &shown) {
    hoursField_->write(ToQString(shown.time.hours));
    minutesField_->write(ToQString(shown.time.minutes));
    secondsField_->write(ToQString(shown.time.seconds));
    result_->write(ToQString(shown.result));
    // Without this, the next current() would bring back the previous result.
    shown_ = shown;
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
    // No unit is assumed when none is selected; CreateFraction receives the empty choice.
    return std::nullopt;
}

} // namespace hourvane
