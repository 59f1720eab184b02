#pragma once

#include "app/date/date_layout.h"
#include "app/services/services.h"
#include "date/analyze.h"
#include "shown/date_shown.h"

#include <QMainWindow>
#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QScrollBar;

namespace hourvane {

class SignalLight;
class TextBox;

// The Date Analysis Engine: a day and a month chosen from lists and a typed
// year give the day of the week, a light that marks the result theoretical
// (before 1583) or factual, and the month drawn as a calendar grid.
class DateWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit DateWindow(Services services);

    QComboBox *dayList() const { return day_; }
    QComboBox *monthList() const { return month_; }
    TextBox *yearField() const { return year_; }
    // The lowest year allowed, set by the range bar alone.
    TextBox *lowestYearField() const { return lowestYear_; }
    QScrollBar *rangeBar() const { return range_; }
    QPushButton *analyzeButton() const { return analyze_; }
    TextBox *weekdayField() const { return frameResults_[date_layout::kWeekday]; }
    QCheckBox *calendarCheckBox() const { return calendarCheckBox_; }
    SignalLight *theoreticalLight() const { return theoreticalLight_; }
    SignalLight *factualLight() const { return factualLight_; }
    QPushButton *resetButton() const { return reset_; }
    QPushButton *clearButton() const { return clear_; }
    // The calendar grid, Sunday first, row by row: cells 0 to 36.
    TextBox *calendarCell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    TextBox *calendarMonth() const { return calendarMonth_; }
    TextBox *calendarYear() const { return calendarYear_; }
    QAction *informationItem() const { return informationItem_; }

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
    void rangeChanged(int value);
    void openInformation();

    // What the window shows now: the inputs as the user has left them, the
    // rest as it was last written.
    DateShown current() const;
    // The one writer of the window's controls; it writes only what changes.
    // Reset writes the start value.
    void write(const DateShown &shown);
    void writeLights(std::optional<Light> on);

    Services services_;
    // What write() last wrote.
    DateShown shown_ = DateAtStart();
    QGroupBox *frame_ = nullptr;
    QComboBox *day_ = nullptr;
    QComboBox *month_ = nullptr;
    TextBox *year_ = nullptr;
    TextBox *lowestYear_ = nullptr;
    QScrollBar *range_ = nullptr;
    QPushButton *analyze_ = nullptr;
    // Output and any further results in Frame1, by date_layout::FrameResult.
    std::array<TextBox *, date_layout::kFrameResultCount> frameResults_{};
    QCheckBox *calendarCheckBox_ = nullptr;
    SignalLight *theoreticalLight_ = nullptr;
    SignalLight *factualLight_ = nullptr;
    QPushButton *reset_ = nullptr;
    QPushButton *clear_ = nullptr;
    std::array<TextBox *, kGridCells> cells_{};
    TextBox *calendarMonth_ = nullptr;
    TextBox *calendarYear_ = nullptr;
    QAction *informationItem_ = nullptr;
};

} // namespace hourvane
