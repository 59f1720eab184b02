#include "app/shell/main_window.h"

#include "app/about/about_window.h"
#include "app/calculator/calculator_panel.h"
#include "app/date/date_window.h"
#include "app/fraction/converter_panel.h"
#include "app/fraction/creator_panel.h"
#include "app/shell/main_layout.h"
#include "app/shell/window_opener.h"
#include "app/widgets/controls.h"
#include "app/widgets/keys.h"
#include "app/widgets/text_box.h"
#include "app/widgets/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace hourvane {

using namespace main_layout;

MainWindow::MainWindow(Services services)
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
    calculator_->firstHours()->setFocus();
}

void MainWindow::buildMenus() {
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    exitItem_ = file->addAction(QStringLiteral("&Exit"), this, &ExitProgram);
    exitItem_->setObjectName(QStringLiteral("mnuExitItem"));

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    dateItem_ =
        options->addAction(QStringLiteral("&Date Analysis Engine"), this, &MainWindow::openDate);
    dateItem_->setObjectName(QStringLiteral("DAEItem"));
    hideFractionItem_ = options->addAction(QStringLiteral("&Hide Fraction Section"), this,
                                           &MainWindow::toggleFractionSection);
    hideFractionItem_->setObjectName(QStringLiteral("HFCItem"));
    hideFractionItem_->setCheckable(true);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    aboutItem_ = help->addAction(QStringLiteral("&About"), this, &MainWindow::openAbout);
    aboutItem_->setObjectName(QStringLiteral("mnuAboutItem"));
}

void MainWindow::chainTabOrder() {
    // The calculator's constant field comes last, after the fraction tools.
    SetTabOrder(calculator_->tabChain() + converter_->tabChain() + creator_->tabChain() +
                QList<QWidget *>{calculator_->constantField()});
}

void MainWindow::toggleFractionSection() {
    // The action has already flipped its check mark: checked means hidden.
    const bool hidden = hideFractionItem_->isChecked();
    setOuterWidth(hidden ? kHiddenWidth : kShownWidth);
    // Hidden beyond the window's edge, the fraction tools are passed over by
    // Tab; nothing else of them changes.
    converter_->setTabStops(!hidden);
    creator_->setTabStops(!hidden);
    // Keys must not go on into a control nobody can see.
    QWidget *focused = focusWidget();
    if (hidden && (converter_->isAncestorOf(focused) || creator_->isAncestorOf(focused))) {
        calculator_->firstHours()->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
    // A button leaves Enter to its window unless it is a dialog's default.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (focused != nullptr && IsPlainEnter(*event)) {
        focused->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::setOuterWidth(int twips) {
    // The frame the system draws around the client area counts in the outer
    // width; the left edge, top and height stay where they are.
    const int border = frameGeometry().width() - geometry().width();
    setFixedWidth(TwipsToPixels(twips) - border);
}

void MainWindow::openDate() {
    services_.windows.open<DateWindow>([this] { return new DateWindow(services_); });
}

void MainWindow::openAbout() {
    services_.windows.open<AboutWindow>(
        [this] { return new AboutWindow(services_.messages, services_.os); });
}

void ExitProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace hourvane
