#pragma once

#include "app/shell/main_window.h"
#include "date/analyze.h"

#include <QMainWindow>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace hourvane {

class SignalLight;
class TextBox;

// The Date Analysis Engine: a day and a month chosen from lists and a typed
// year give the day of the week, a light that marks the result theoretical
// (before 1583) or factual, and the month drawn as a calendar grid.
class Date : public QMainWindow {
    Q_OBJECT

public:
    explicit Date(Services services);

    QComboBox *day() const { return day_; }
    QComboBox *month() const { return month_; }
    TextBox *year() const { return year_; }
    TextBox *minimum() const { return minimum_; }
    QScrollBar *range() const { return range_; }
    QPushButton *analyze() const { return analyze_; }
    TextBox *output() const { return output_; }
    QCheckBox *displayCalendar() const { return displayCalendar_; }
    SignalLight *light1() const { return light1_; }
    SignalLight *light2() const { return light2_; }
    QPushButton *reset() const { return reset_; }
    QPushButton *clear() const { return clear_; }
    // Display(0)..Display(36): the calendar grid, Sunday first, row by row.
    TextBox *display(int index) const { return display_.at(static_cast<std::size_t>(index)); }
    TextBox *monthLabel() const { return monthLabel_; }
    TextBox *yearLabel() const { return yearLabel_; }
    QAction *infoItem() const { return mnuInfoItem_; }

protected:
    // Enter runs Analyze, the window's default button, unless another button
    // has the focus and takes the key itself.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildFrame(QWidget *client);
    void buildCalendar(QWidget *client);
    void buildMenu();
    void chainTabOrder();
    void load();

    void runAnalyze();
    void showAnalysis(const DateAnalysis &analysis);
    void refuse(const RefusedDate &refused);
    void rangeChanged(int value);
    void resetValues();
    void clearAll();
    void openInformation();

    void eraseDisplay();
    void clearValues();
    void offLights();

    Services services_;
    QGroupBox *frame1_ = nullptr;
    QComboBox *day_ = nullptr;
    QComboBox *month_ = nullptr;
    TextBox *year_ = nullptr;
    TextBox *minimum_ = nullptr;
    QScrollBar *range_ = nullptr;
    QPushButton *analyze_ = nullptr;
    TextBox *output_ = nullptr;
    QCheckBox *displayCalendar_ = nullptr;
    SignalLight *light1_ = nullptr;
    SignalLight *light2_ = nullptr;
    QPushButton *reset_ = nullptr;
    QPushButton *clear_ = nullptr;
    std::array<TextBox *, kGridCells> display_{};
    TextBox *monthLabel_ = nullptr;
    TextBox *yearLabel_ = nullptr;
    QAction *mnuInfoItem_ = nullptr;
};

} // namespace hourvane
