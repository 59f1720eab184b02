/*
 * Turns a typed decimal time value and a chosen unit into hours, minutes and seconds. Convert
 * reads the panel with current() and selectedUnit(), and write() puts the outcome back and keeps
 * it in shown_. The results are taken from shown_, not from their boxes, so each change to them
 * has to go through write().
 */
#include "app/fraction/converter_panel.h"

#include "app/common/report_refusal.h"
#include "app/fraction/converter_layout.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hourvane {

using namespace converter_layout;

ConverterPanel::ConverterPanel(MessageSink &messages, QWidget *parent)
    : QGroupBox(parent)
    , messages_(messages) {
    setObjectName(QStringLiteral("Frame2"));
    setAccessibleName(QStringLiteral("Fraction Converter"));
    setGeometry(ToPixels(kFramePlace));
    for (const LabelSpec &label : kLabels) {
        MakeLabel(this, label);
    }
    decimal_ = MakeTextBox(this, kDecimal, kFieldStyle);
    // Radio buttons with the same parent exclude each other, so both options are made directly on
    // the panel.
    hours_ = MakeOption(this, kHours);
    minutes_ = MakeOption(this, kMinutes);
    convert_ = MakeButton(this, kConvert);
    clear_ = MakeButton(this, kClear);
    resultHours_ = MakeTextBox(this, kResultHours, kFieldStyle);
    resultMinutes_ = MakeTextBox(this, kResultMinutes, kFieldStyle);
    resultSeconds_ = MakeTextBox(this, kResultSeconds, kFieldStyle);

    connect(convert_, &QPushButton::clicked, this, &ConverterPanel::convert);
    // The unit stays as chosen, because write() does not touch the options.
    connect(clear_, &QPushButton::clicked, this, [this] { write({}); });
}

QList<QWidget *> ConverterPanel::tabChain() const {
    return {decimal_, hours_,       minutes_,       convert_,
            clear_,   resultHours_, resultMinutes_, resultSeconds_};
}

void ConverterPanel::convert() {
    const ConverterShown now = current();
    // The unit may be empty when neither option is selected; that case is left to
    // ConvertFraction().
    const ConverterOutcome outcome = ConvertFraction(now.decimal, selectedUnit());
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        ReportRefusal(messages_, window(), *refusal);
    }
    // Reached after a refusal as well, so AfterConversion() decides what the panel shows in both
    // cases.
    write(AfterConversion(current(), outcome));
}

ConverterShown ConverterPanel::current() const {
    ConverterShown now = shown_;
    // The decimal is the one field the user can edit, so it alone is read afresh.
    now.decimal = decimal_->text().toStdString();
    return now;
}

void ConverterPanel::write(const ConverterShown &shown) {
    decimal_->write(ToQString(shown.decimal));
    resultHours_->write(ToQString(shown.result.hours));
    resultMinutes_->write(ToQString(shown.result.minutes));
    resultSeconds_->write(ToQString(shown.result.seconds));
    shown_ = shown;
}

std::optional<ConverterUnit> ConverterPanel::selectedUnit() const {
    // The options exclude each other; were both selected, minutes would decide.
    if (minutes_->isChecked()) {
        return ConverterUnit::Minutes;
    }
    if (hours_->isChecked()) {
        return ConverterUnit::Hours;
    }
    return std::nullopt;
}

} // namespace hourvane
