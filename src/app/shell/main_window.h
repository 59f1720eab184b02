#pragma once

#include <QMainWindow>

class QAction;

namespace hourvane {

class CalculatorPanel;
class ConverterPanel;
class CreatorPanel;
class MessageSink;
class OsServices;
class WindowOpener;

OsServices &NoOsServices();

// What the windows share: where messages go, the open operation for
// secondary windows and the operating system's services. All outlive every
// window; without the system's services nothing is found or started.
struct Services {
    MessageSink &messages;
    WindowOpener &windows;
    OsServices &os = NoOsServices();
};

// The main window: the calculator, the Fraction Converter and the Fraction
// Creator side by side, and the menus that reach everything else.
class Main : public QMainWindow {
    Q_OBJECT

public:
    explicit Main(Services services);

    CalculatorPanel *calculator() const { return calculator_; }
    ConverterPanel *converter() const { return converter_; }
    CreatorPanel *creator() const { return creator_; }

    QAction *exitItem() const { return mnuExitItem_; }
    QAction *dateItem() const { return DAEItem_; }
    QAction *hideFractionItem() const { return HFCItem_; }
    QAction *aboutItem() const { return mnuAboutItem_; }

private:
    void buildMenus();
    void chainTabOrder();
    void toggleFractionSection();
    void setOuterWidth(int twips);
    void openDate();
    void openAbout();

    Services services_;
    CalculatorPanel *calculator_ = nullptr;
    ConverterPanel *converter_ = nullptr;
    CreatorPanel *creator_ = nullptr;
    QAction *mnuExitItem_ = nullptr;
    QAction *DAEItem_ = nullptr;
    QAction *HFCItem_ = nullptr;
    QAction *mnuAboutItem_ = nullptr;
};

// File > Exit: every window of the program closes at once and the process
// ends.
void ExitProgram();

} // namespace hourvane
