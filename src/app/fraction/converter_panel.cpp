#include "app/fraction/converter_panel.h"

#include "app/shell/report_refusal.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hourvane {
namespace {

constexpr Place kFrame2Place{4680, 0, 2415, 3855};

constexpr TextBoxStyle kFieldStyle{{Face::Sans, 12, true}, Qt::AlignCenter};
constexpr FontSpec kBoldSans{Face::Sans, 8.25, true};
constexpr FontSpec kLabelFont{Face::Sans, 9.75, true};

constexpr TextBoxSpec kText1{"Text1",
                             {360, 600, 1695, 405},
                             10,
                             false,
                             "Enter A Fractional Time Value Here",
                             "Decimal time value"};
constexpr TextBoxSpec kText2{
    "Text2",          {480, 2160, 855, 375}, 3, true, "Results Can Be Copied, Not Edited",
    "Converted hours"};
constexpr TextBoxSpec kText3{"Text3",
                             {480, 2760, 855, 375},
                             3,
                             true,
                             "Results Can Be Copied, Not Edited",
                             "Converted minutes"};
constexpr TextBoxSpec kText4{"Text4",
                             {240, 3360, 1335, 375},
                             8,
                             true,
                             "Results Can Be Copied, Not Edited",
                             "Converted seconds"};

constexpr ChoiceSpec kOption1{"Option1", "Hrs", {360, 1080, 735, 375}, kBoldSans, nullptr, "Hours"};
constexpr ChoiceSpec kOption2{"Option2", "Min",   {1320, 1080, 735, 375},
                              kBoldSans, nullptr, "Minutes"};

constexpr ButtonSpec kCommand9{"Command9", "Convert", {200, 1560, 950, 375}, kBoldSans};
constexpr ButtonSpec kCommand8{"Command8", "Clear", {1270, 1560, 950, 375}, kBoldSans};

constexpr LabelSpec kLabels[] = {
    {"Label3", "Fraction Converter", {260, 240, 1935, 375}, kLabelFont},
    {"Label5", "Hrs", {1800, 2235, 495, 375}, kLabelFont},
    {"Label6", "Min", {1800, 2840, 495, 375}, kLabelFont},
    {"Label7", "Sec", {1800, 3400, 495, 255}, kLabelFont},
};

} // namespace

ConverterPanel::ConverterPanel(MessageSink &messages, QWidget *parent)
    : QGroupBox(parent)
    , messages_(messages) {
    setObjectName(QStringLiteral("Frame2"));
    setAccessibleName(QStringLiteral("Fraction Converter"));
    setGeometry(ToPixels(kFrame2Place));
    for (const LabelSpec &label : kLabels) {
        MakeLabel(this, label);
    }
    text1_ = MakeTextBox(this, kText1, kFieldStyle);
    option1_ = MakeOption(this, kOption1);
    option2_ = MakeOption(this, kOption2);
    command9_ = MakeButton(this, kCommand9);
    command8_ = MakeButton(this, kCommand8);
    text2_ = MakeTextBox(this, kText2, kFieldStyle);
    text3_ = MakeTextBox(this, kText3, kFieldStyle);
    text4_ = MakeTextBox(this, kText4, kFieldStyle);

    connect(command9_, &QPushButton::clicked, this, &ConverterPanel::convert);
    connect(command8_, &QPushButton::clicked, this, &ConverterPanel::clearFrac);
}

void ConverterPanel::convert() {
    const ConverterOutcome outcome = ConvertFraction(text1_->text().toStdString(), selectedUnit());
    if (const auto *shown = std::get_if<ShownTime>(&outcome)) {
        text2_->write(ToQString(shown->hours));
        text3_->write(ToQString(shown->minutes));
        text4_->write(ToQString(shown->seconds));
        return;
    }
    ReportRefusal(messages_, window(), std::get<Refusal>(outcome), [this] { clearFrac(); });
}

void ConverterPanel::clearFrac() {
    for (TextBox *box : {text1_, text2_, text3_, text4_}) {
        box->write(QString());
    }
}

std::optional<ConverterUnit> ConverterPanel::selectedUnit() const {
    // The options exclude each other; were both selected, minutes would decide.
    if (option2_->isChecked()) {
        return ConverterUnit::Minutes;
    }
    if (option1_->isChecked()) {
        return ConverterUnit::Hours;
    }
    return std::nullopt;
}

} // namespace hourvane
