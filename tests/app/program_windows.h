#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

namespace hourvane {

class DateWindow;
class MainWindow;

namespace testing {

// The shown top-level window of that kind, or nullptr.
template <typename Window> Window *FindShown() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window); found != nullptr && found->isVisible()) {
            return found;
        }
    }
    return nullptr;
}

// Empties the user's data folder, Qt's test folder of this test program, of
// whatever the program keeps there (the Time Sum's list and settings), so
// that a test starts as the program does on a first start and a run leaves
// nothing for the next.
void EmptyUserDataFolder();

// Opens a window of the program by the menus that reach it from the main
// window: "Main" itself, "Date", "Information" (from Date), "frmAbout" or
// "TimeSum" (with an empty list), "DateCalculation" or "Timesheet" (with an
// empty sheet).
QWidget *OpenByMenu(MainWindow &main, const QString &window);

// Chooses the day and month by their positions in the lists, types the year
// and presses Analyze.
void AnalyzeDate(DateWindow &date, int dayIndex, int monthIndex, const QString &year);

} // namespace testing
} // namespace hourvane
