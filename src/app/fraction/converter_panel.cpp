/*
 * Builds the converter's controls from the layout constants and passes what the user typed to
 * ConvertFraction. The Convert button reads the decimal box and the chosen unit; the outcome is
 * either a time, written to the three result boxes, or a refusal, handed to ReportRefusal. The
 * panel does no arithmetic or checking of its own.
 */
#include "app/fraction/converter_panel.h"

#include "app/fraction/converter_layout.h"
#include "app/shell/report_refusal.h"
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
    // Radio buttons with the same parent exclude each other, so this choice is independent of the
    // one in another group box.
    hours_ = MakeOption(this, kHours);
    minutes_ = MakeOption(this, kMinutes);
    convert_ = MakeButton(this, kConvert);
    clear_ = MakeButton(this, kClear);
    resultHours_ = MakeTextBox(this, kResultHours, kFieldStyle);
    resultMinutes_ = MakeTextBox(this, kResultMinutes, kFieldStyle);
    resultSeconds_ = MakeTextBox(this, kResultSeconds, kFieldStyle);

    connect(convert_, &QPushButton::clicked, this, &ConverterPanel::convert);
    connect(clear_, &QPushButton::clicked, this, &ConverterPanel::clearFields);
}

// Also the list that setTabStops works through, so a new control left out here would miss both.
QList<QWidget *> ConverterPanel::tabChain() const {
    return {decimal_, hours_,       minutes_,       convert_,
            clear_,   resultHours_, resultMinutes_, resultSeconds_};
}

void ConverterPanel::setTabStops(bool tabStop) {
    SetTabStops(tabChain(), tabStop);
}

void ConverterPanel::convert() {
    const ConverterOutcome outcome =
        ConvertFraction(decimal_->text().toStdString(), selectedUnit());
    if (const auto *shown = std::get_if<ShownTime>(&outcome)) {
        resultHours_->write(ToQString(shown->hours));
        resultMinutes_->write(ToQString(shown->minutes));
        resultSeconds_->write(ToQString(shown->seconds));
        return;
    }
    // Nothing has been written at this point, so earlier results stay in place unless clearFields
    // is run. The callback captures this and must not be called after the panel is gone.
    ReportRefusal(messages_, window(), std::get<Refusal>(outcome), [this] { clearFields(); });
}

void ConverterPanel::clearFields() {
    for (TextBox *box : {decimal_, resultHours_, resultMinutes_, resultSeconds_}) {
        box->write(QString());
    }
}

std::optional<ConverterUnit> ConverterPanel::selectedUnit() const {
    // The options exclude each other; were both selected, minutes would decide.
    if (minutes_->isChecked()) {
        return ConverterUnit::Minutes;
    }
    if (hours_->isChecked()) {
        return ConverterUnit::Hours;
    }
    // No unit is chosen; convert passes this on to ConvertFraction instead of assuming one.
    return std::nullopt;
}

} // namespace hourvane
