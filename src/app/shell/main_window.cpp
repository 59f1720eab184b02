#include "app/shell/main_window.h"

#include "app/about/about_window.h"
#include "app/calculator/calculator_panel.h"
#include "app/date/date_window.h"
#include "app/fraction/converter_panel.h"
#include "app/fraction/creator_panel.h"
#include "app/shell/window_opener.h"
#include "app/widgets/controls.h"
#include "app/widgets/text_box.h"
#include "app/widgets/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace hourvane {
namespace {

constexpr Place kClientArea{0, 0, 9795, 3975};

// Outer widths, borders included, with the fraction section shown and hidden.
constexpr int kShownWidth = 9880;
constexpr int kHiddenWidth = 4680;

} // namespace

Main::Main(Services services)
    : services_(services) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Hourvane v2"));
    UseMinimiseOnlyFrame(this);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    calculator_ = new CalculatorPanel(services_.messages, client);
    converter_ = new ConverterPanel(services_.messages, client);
    creator_ = new CreatorPanel(services_.messages, client);

    buildMenus();
    chainTabOrder();

    const QRect area = ToPixels(kClientArea);
    setFixedSize(area.width(), area.height() + menuBar()->sizeHint().height());
    calculator_->display(0)->setFocus();
}

void Main::buildMenus() {
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuExitItem_ = file->addAction(QStringLiteral("&Exit"), this, &ExitProgram);
    mnuExitItem_->setObjectName(QStringLiteral("mnuExitItem"));

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    DAEItem_ = options->addAction(QStringLiteral("&Date Analysis Engine"), this, &Main::openDate);
    DAEItem_->setObjectName(QStringLiteral("DAEItem"));
    HFCItem_ = options->addAction(QStringLiteral("&Hide Fraction Section"), this,
                                  &Main::toggleFractionSection);
    HFCItem_->setObjectName(QStringLiteral("HFCItem"));
    HFCItem_->setCheckable(true);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuAboutItem_ = help->addAction(QStringLiteral("&About"), this, &Main::openAbout);
    mnuAboutItem_->setObjectName(QStringLiteral("mnuAboutItem"));
}

void Main::chainTabOrder() {
    const CalculatorPanel &c = *calculator_;
    const ConverterPanel &v = *converter_;
    const CreatorPanel &r = *creator_;
    SetTabOrder({c.display(0), c.display(1), c.display(2),  c.command(1),  c.command(2),
                 c.command(3), c.command(4), c.display(3),  c.display(4),  c.display(5),
                 c.command(5), c.display(6), c.display(7),  c.display(8),  c.command(6),
                 c.command(7), v.text1(),    v.option1(),   v.option2(),   v.command9(),
                 v.command8(), v.text2(),    v.text3(),     v.text4(),     r.text5(),
                 r.text6(),    r.text7(),    r.command11(), r.command12(), r.text8(),
                 r.option3(),  r.option4(),  r.option5(),   c.display(9)});
}

void Main::toggleFractionSection() {
    // The action has already flipped its check mark: checked means hidden.
    const bool hidden = HFCItem_->isChecked();
    setOuterWidth(hidden ? kHiddenWidth : kShownWidth);
    const ConverterPanel &v = *converter_;
    const CreatorPanel &r = *creator_;
    // Every control of the two fraction frames that can take the focus.
    const std::array<QWidget *, 17> fractionControls{
        v.text1(),   v.text2(),    r.text5(),    r.text6(),     r.text7(),    r.text8(),
        v.text3(),   v.text4(),    v.option1(),  v.option2(),   r.option3(),  r.option4(),
        r.option5(), v.command8(), v.command9(), r.command11(), r.command12()};
    for (QWidget *control : fractionControls) {
        SetTabStop(control, !hidden);
    }
}

void Main::setOuterWidth(int twips) {
    // The frame the system draws around the client area counts in the outer
    // width; the left edge, top and height stay where they are.
    const int border = frameGeometry().width() - geometry().width();
    setFixedWidth(TwipsToPixels(twips) - border);
}

void Main::openDate() {
    services_.windows.open<Date>([this] { return new Date(services_); });
}

void Main::openAbout() {
    services_.windows.open<frmAbout>(
        [this] { return new frmAbout(services_.messages, services_.os); });
}

void ExitProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace hourvane
