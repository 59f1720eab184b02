#include "app/shell/main_window.h"

#include "app/about/about_window.h"
#include "app/calculator/calculator_panel.h"
#include "app/common/file_dialogs.h"
#include "app/common/user_data_folder.h"
#include "app/common/window_opener.h"
#include "app/date/date_calculation_window.h"
#include "app/date/date_window.h"
#include "app/fraction/converter_panel.h"
#include "app/fraction/creator_panel.h"
#include "app/shell/main_layout.h"
#include "app/sum/time_sum_window.h"
#include "app/timesheet/timesheet_window.h"
#include "app/widgets/accessible_roles.h"
#include "app/widgets/controls.h"
#include "app/widgets/keys.h"
#include "app/widgets/menu_bar_keyboard.h"
#include "app/widgets/text_box.h"
#include "app/widgets/window_frame.h"
#include "app/widgets/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace hourvane {

using namespace main_layout;

namespace {

// Asks each shown window of the program to close, once: one that refuses
// stays, and the others close all the same, unlike closeAllWindows(), which
// stops at the first that refuses. True when none stays.
bool CloseEveryWindow() {
    QList<QPointer<QWidget>> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            shown << window;
        }
    }
    bool allClosed = true;
    for (const QPointer<QWidget> &window : shown) {
        // A window may have closed another as it went.
        if (!window.isNull() && window->isVisible() && !window->close()) {
            allClosed = false;
        }
    }
    return allClosed;
}

} // namespace

MainWindow::MainWindow(Services services)
    : services_(services) {
    // Before any control of the program's windows exists, so that a screen
    // reader that listens already finds each in the role the program gives.
    UseProgramAccessibility();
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

    FixClientSizeBelowMenuBar(*this, ToPixels(kClientArea).size());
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
    timeSumItem_ = options->addAction(QStringLiteral("&Time Sum"), this, &MainWindow::openTimeSum);
    timeSumItem_->setObjectName(QStringLiteral("TimeSumItem"));
    dateCalculationItem_ = options->addAction(QStringLiteral("Date &Calculation"), this,
                                              &MainWindow::openDateCalculation);
    dateCalculationItem_->setObjectName(QStringLiteral("DateCalculationItem"));
    timesheetItem_ =
        options->addAction(QStringLiteral("Time&sheet"), this, &MainWindow::openTimesheet);
    timesheetItem_->setObjectName(QStringLiteral("TimesheetItem"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    aboutItem_ = help->addAction(QStringLiteral("&About"), this, &MainWindow::openAbout);
    aboutItem_->setObjectName(QStringLiteral("mnuAboutItem"));
    ReturnKeyboardFromMenuBar(*menuBar());
}

void MainWindow::chainTabOrder() {
    // The calculator's constant field comes last, after the fraction tools.
    SetTabOrder(calculator_->tabChain() + converter_->tabChain() + creator_->tabChain() +
                QList<QWidget *>{calculator_->constantField()});
}

void MainWindow::toggleFractionSection() {
    // The action has already flipped its check mark: checked means hidden.
    const bool hidden = hideFractionItem_->isChecked();
    // Keys must not go on into a control nobody can see.
    QWidget *focused = focusWidget();
    if (hidden && (converter_->isAncestorOf(focused) || creator_->isAncestorOf(focused))) {
        calculator_->firstHours()->setFocus(Qt::OtherFocusReason);
    }
    setOuterWidth(hidden ? kHiddenWidth : kShownWidth);
    // Beyond the window's edge the fraction tools are hidden too, so that Tab
    // passes over them and a screen reader finds them not showing; what they
    // hold stays.
    converter_->setVisible(!hidden);
    creator_->setVisible(!hidden);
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
    setFixedWidth(TwipsToPixels(twips) - FrameWidth(*this));
}

void MainWindow::openDate() {
    services_.windows.open<DateWindow>([this] { return new DateWindow(services_); });
}

void MainWindow::openTimeSum() {
    services_.windows.open<TimeSumWindow>([this] {
        return new TimeSumWindow(services_.messages,
                                 {UserDataFolder(), SystemFileDialogs(), calculator_});
    });
}

void MainWindow::openDateCalculation() {
    services_.windows.open<DateCalculationWindow>([] { return new DateCalculationWindow(); });
}

void MainWindow::openTimesheet() {
    services_.windows.open<TimesheetWindow>([this] {
        return new TimesheetWindow(services_.messages, {UserDataFolder(), SystemFileDialogs()});
    });
}

void MainWindow::openAbout() {
    services_.windows.open<AboutWindow>(
        [this] { return new AboutWindow(services_.messages, services_.os); });
}

void ExitProgram() {
    // Each window is asked once: asked a second time, a window that refused
    // (the Time Sum, whose list could not be saved) would give in.
    if (CloseEveryWindow()) {
        QCoreApplication::quit();
    }
}

} // namespace hourvane
