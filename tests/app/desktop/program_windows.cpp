/*
 * Drives the program's windows through their own menu items and controls: OpenByMenu triggers an
 * action and then looks among the shown windows for the one asked for, while AnalyzeDate fills in
 * a Date form and clicks its button.
 */
#include "program_windows.h"

#include "app/about/about_window.h"
#include "app/date/date_window.h"
#include "app/date/information_window.h"
#include "app/shell/main_window.h"
#include "app/widgets/text_box.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace hourvane::testing {

QWidget *OpenByMenu(Main &main, const QString &window) {
    if (window == QLatin1String("Main")) {
        return &main;
    }
    if (window == QLatin1String("frmAbout")) {
        main.aboutItem()->trigger();
        return FindShown<frmAbout>();
    }
    // Reached for any name but the two above, because Information can only be opened from a Date
    // window that is already shown.
    main.dateItem()->trigger();
    Date *date = FindShown<Date>();
    if (window == QLatin1String("Date")) {
        return date;
    }
    if (window == QLatin1String("Information") && date != nullptr) {
        date->infoItem()->trigger();
        return FindShown<Information>();
    }
    return nullptr;
}

void AnalyzeDate(Date &date, int dayIndex, int monthIndex, const QString &year) {
    date.day()->setCurrentIndex(dayIndex);
    date.month()->setCurrentIndex(monthIndex);
    date.year()->write(year);
    date.analyze()->click();
}

} // namespace hourvane::testing
