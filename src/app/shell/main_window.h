#pragma once

#include "app/services/services.h"

#include <QMainWindow>

class QAction;

namespace hourvane {

class CalculatorPanel;
class ConverterPanel;
class CreatorPanel;

// The main window: the calculator, the Fraction Converter and the Fraction
// Creator side by side, and the menus that reach everything else.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Services services);

    CalculatorPanel *calculator() const { return calculator_; }
    ConverterPanel *converter() const { return converter_; }
    CreatorPanel *creator() const { return creator_; }

    QAction *exitItem() const { return exitItem_; }
    QAction *dateItem() const { return dateItem_; }
    QAction *hideFractionItem() const { return hideFractionItem_; }
    QAction *timeSumItem() const { return timeSumItem_; }
    QAction *dateCalculationItem() const { return dateCalculationItem_; }
    QAction *timesheetItem() const { return timesheetItem_; }
    QAction *aboutItem() const { return aboutItem_; }

protected:
    // Enter presses the focused button; the window has no default button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenus();
    void chainTabOrder();
    void toggleFractionSection();
    void setOuterWidth(int twips);
    void openDate();
    void openTimeSum();
    void openDateCalculation();
    void openTimesheet();
    void openAbout();

    Services services_;
    CalculatorPanel *calculator_ = nullptr;
    ConverterPanel *converter_ = nullptr;
    CreatorPanel *creator_ = nullptr;
    QAction *exitItem_ = nullptr;
    QAction *dateItem_ = nullptr;
    QAction *hideFractionItem_ = nullptr;
    QAction *timeSumItem_ = nullptr;
    QAction *dateCalculationItem_ = nullptr;
    QAction *timesheetItem_ = nullptr;
    QAction *aboutItem_ = nullptr;
};

// File > Exit: every window of the program closes at once and the process
// ends, but for a window that refuses to close because what it holds would
// be lost; the process then ends when that window is closed.
void ExitProgram();

} // namespace hourvane
