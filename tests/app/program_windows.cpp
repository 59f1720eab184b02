/*
 * Opens the program's windows for tests by triggering the same menu actions a user would, and
 * prepares the stored data they start from. OpenByMenu() triggers an action and then searches the
 * visible top-level windows for the expected type, so it relies on the window being shown by the
 * time the trigger returns.
 */
#include "program_windows.h"

#include "app/about/about_window.h"
#include "app/common/user_data_folder.h"
#include "app/date/date_calculation_window.h"
#include "app/date/date_window.h"
#include "app/date/information_window.h"
#include "app/shell/main_window.h"
#include "app/sum/time_sum_window.h"
#include "app/timesheet/timesheet_window.h"
#include "app/widgets/text_box.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace hourvane::testing {

void EmptyUserDataFolder() {
    // Qt's test folder while testing, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Asked for after test mode is on, because QStandardPaths gives the test location only from
    // then on.
    QDir folder(UserDataFolder());
    // Hidden and system entries are listed too, so nothing is left over. "." and ".." must stay
    // out, or the recursive removal would reach the folder's parent.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link to a folder also counts as a folder; it is removed as a file so that the contents
        // of its target survive.
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.filePath()).removeRecursively();
        } else {
            folder.remove(entry.fileName());
        }
    }
}

QWidget *OpenByMenu(MainWindow &main, const QString &window) {
    if (window == QLatin1String("Main")) {
        return &main;
    }
    if (window == QLatin1String("frmAbout")) {
        main.aboutItem()->trigger();
        return FindShown<AboutWindow>();
    }
    if (window == QLatin1String("TimeSum")) {
        // It keeps its list in the user's data folder, emptied of what an
        // earlier run left.
        EmptyUserDataFolder();
        main.timeSumItem()->trigger();
        return FindShown<TimeSumWindow>();
    }
    if (window == QLatin1String("Timesheet")) {
        // It keeps its sheet in the user's data folder too.
        EmptyUserDataFolder();
        main.timesheetItem()->trigger();
        return FindShown<TimesheetWindow>();
    }
    if (window == QLatin1String("DateCalculation")) {
        main.dateCalculationItem()->trigger();
        return FindShown<DateCalculationWindow>();
    }
    // Reached by every remaining name, since Information opens from the Date window. An unknown
    // name therefore opens Date as well and still returns nullptr.
    main.dateItem()->trigger();
    DateWindow *date = FindShown<DateWindow>();
    if (window == QLatin1String("Date")) {
        return date;
    }
    if (window == QLatin1String("Information") && date != nullptr) {
        date->informationItem()->trigger();
        return FindShown<InformationWindow>();
    }
    return nullptr;
}

// Both indexes count from zero: 30 and 11 stand for 31 December.
void AnalyzeDate(DateWindow &date, int dayIndex, int monthIndex, const QString &year) {
    date.dayList()->setCurrentIndex(dayIndex);
    date.monthList()->setCurrentIndex(monthIndex);
    date.yearField()->write(year);
    date.analyzeButton()->click();
}

} // namespace hourvane::testing
