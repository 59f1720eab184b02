#pragma once

#include "app/common/kept_file.h"
#include "timesheet/sheet_cells.h"

#include <QString>
#include <variant>
#include <vector>

namespace hourvane {

// The sheet as it is kept: its rows' cells as typed, and the settings under
// the table. As it was left, it is empty with the default settings when none
// was kept.
struct KeptTimesheet {
    std::vector<SheetCells> rows;
    SheetSettings settings;

    friend bool operator==(const KeptTimesheet &, const KeptTimesheet &) = default;
};

// The sheet's file could not be read; the settings beside it, which could,
// come with it, so that the window keeps them and the next keep does not
// write the defaults over them.
struct UnreadableSheet : UnreadableKeptFile {
    SheetSettings settings{};

    friend bool operator==(const UnreadableSheet &, const UnreadableSheet &) = default;
};

using RestoredSheet = std::variant<KeptTimesheet, UnreadableSheet>;

// Where the Timesheet keeps its sheet between runs: one UTF-8 file in the
// folder given, timesheet.txt, its rows' cells apart by tabs
// (KeptSheetText), written whole each time; and beside it, in
// timesheet.ini, the settings once they are not the defaults: the rounding's
// step and mode, and the thresholds as typed.
class SheetStorage {
public:
    explicit SheetStorage(QString folder);

    QString path() const { return file_.path(); }
    // The file of the settings kept with the sheet.
    QString settingsPath() const;
    // The lock file beside it, by which one running copy holds the sheet.
    QString lockPath() const { return file_.lockPath(); }

    // The sheet kept last time. An unreadable file is moved aside, under a
    // name no file has yet, so that nothing written later replaces it, and
    // comes back with the settings kept beside it. A
    // setting that does not read (a later version's, or one edited by hand)
    // reads as its default.
    RestoredSheet restore();
    // The sheet as kept, for a copy that shows it without holding it: an
    // unreadable file is left where it is, for its holder, and reads as none.
    KeptTimesheet look() const;

    // Keeps the sheet where restore() finds it; false when it could not be
    // written.
    bool keep(const KeptTimesheet &sheet);

private:
    SheetSettings keptSettings() const;

    KeptFile file_;
    // The settings the file beside the sheet holds, as last read or written.
    SheetSettings keptSettings_;
};

} // namespace hourvane
