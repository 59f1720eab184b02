#include "app/fraction/creator_panel.h"

#include "app/shell/report_refusal.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hourvane {
namespace {

constexpr Place kFrame3Place{7290, 0, 2415, 3855};

constexpr TextBoxStyle kFieldStyle{{Face::Sans, 12, true}, Qt::AlignCenter};
constexpr FontSpec kBoldSans{Face::Sans, 8.25, true};
constexpr FontSpec kLabelFont{Face::Sans, 9.75, true};

constexpr TextBoxSpec kText5{"Text5", {480, 600, 855, 375}, 3,
                             false,   "Enter Whole Hours",  "Hours to convert"};
constexpr TextBoxSpec kText6{"Text6", {480, 1080, 855, 375}, 3,
                             false,   "Enter Whole Minutes", "Minutes to convert"};
constexpr TextBoxSpec kText7{"Text7", {240, 1560, 1335, 375}, 8,
                             false,   "Enter Seconds",        "Seconds to convert"};
constexpr TextBoxSpec kText8{
    "Text8",         {385, 2760, 1695, 420}, 11, true, "Result Can Be Copied, Not Edited",
    "Decimal result"};

constexpr ChoiceSpec kOption3{"Option3", "Hrs", {180, 3430, 735, 255}, kBoldSans, nullptr, "Hours"};
constexpr ChoiceSpec kOption4{"Option4", "Min",   {900, 3430, 735, 255},
                              kBoldSans, nullptr, "Minutes"};
constexpr ChoiceSpec kOption5{"Option5", "Sec",   {1600, 3430, 735, 255},
                              kBoldSans, nullptr, "Seconds"};

constexpr ButtonSpec kCommand11{"Command11", "Convert", {200, 2160, 950, 375}, kBoldSans};
constexpr ButtonSpec kCommand12{"Command12", "Clear", {1280, 2160, 950, 375}, kBoldSans};

constexpr LabelSpec kLabels[] = {
    {"Label8", "Fraction Creator", {390, 240, 1695, 375}, kLabelFont},
    {"Label9", "Hrs", {1800, 675, 495, 375}, kLabelFont},
    {"Label10", "Min", {1800, 1150, 495, 375}, kLabelFont},
    {"Label11", "Sec", {1800, 1630, 495, 255}, kLabelFont},
};

} // namespace

CreatorPanel::CreatorPanel(MessageSink &messages, QWidget *parent)
    : QGroupBox(parent)
    , messages_(messages) {
    setObjectName(QStringLiteral("Frame3"));
    setAccessibleName(QStringLiteral("Fraction Creator"));
    setGeometry(ToPixels(kFrame3Place));
    for (const LabelSpec &label : kLabels) {
        MakeLabel(this, label);
    }
    text5_ = MakeTextBox(this, kText5, kFieldStyle);
    text6_ = MakeTextBox(this, kText6, kFieldStyle);
    text7_ = MakeTextBox(this, kText7, kFieldStyle);
    command11_ = MakeButton(this, kCommand11);
    command12_ = MakeButton(this, kCommand12);
    text8_ = MakeTextBox(this, kText8, kFieldStyle);
    option3_ = MakeOption(this, kOption3);
    option4_ = MakeOption(this, kOption4);
    option5_ = MakeOption(this, kOption5);

    connect(command11_, &QPushButton::clicked, this, &CreatorPanel::convert);
    connect(command12_, &QPushButton::clicked, this, &CreatorPanel::clearFracMaker);
}

void CreatorPanel::convert() {
    const std::string hours = text5_->text().toStdString();
    const std::string minutes = text6_->text().toStdString();
    const std::string seconds = text7_->text().toStdString();
    const CreatorOutcome outcome = CreateFraction({hours, minutes, seconds}, selectedUnit());
    if (const auto *shown = std::get_if<CreatedFraction>(&outcome)) {
        text8_->write(ToQString(shown->value));
        return;
    }
    ReportRefusal(messages_, window(), std::get<Refusal>(outcome), [this] { clearFracMaker(); });
}

void CreatorPanel::clearFracMaker() {
    for (TextBox *box : {text5_, text6_, text7_, text8_}) {
        box->write(QString());
    }
}

std::optional<CreatorUnit> CreatorPanel::selectedUnit() const {
    // The options exclude each other; were several selected, the last one of
    // hours, minutes, seconds would decide.
    if (option5_->isChecked()) {
        return CreatorUnit::Seconds;
    }
    if (option4_->isChecked()) {
        return CreatorUnit::Minutes;
    }
    if (option3_->isChecked()) {
        return CreatorUnit::Hours;
    }
    return std::nullopt;
}

} // namespace hourvane
