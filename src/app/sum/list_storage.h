#pragma once

#include "app/sum/list_file.h"
#include "sum/colon_times.h"

#include <QString>
#include <variant>

namespace hourvane {

// The list as it is kept: its lines, and how their colon times are read.
// As it was left, it is empty when none was kept, and h:mm when no choice
// was kept with it.
struct KeptList {
    QString lines;
    ColonTimes colon = ColonTimes::HoursMinutes;
};

// The kept file could not be read. It has been renamed to keptAs and is left
// untouched there; keptAs is empty when even renaming it failed, and then it
// stays where it is and is never written over.
struct UnreadableList {
    ListFileProblem problem;
    QString path;
    QString keptAs;
};

using Restored = std::variant<KeptList, UnreadableList>;

// Where the Time Sum keeps its list between runs: one UTF-8 file in the
// folder given, written whole each time, and beside it the choice kept
// with the list, once it is not the default.
class ListStorage {
public:
    explicit ListStorage(QString folder);

    QString path() const;
    // The file of the choice kept with the list.
    QString choicesPath() const;
    // The lock file beside it, by which one running copy holds the list.
    QString lockPath() const;

    // The list kept last time. An unreadable file is moved aside, under a
    // name no file has yet, so that nothing written later replaces it.
    Restored restore();
    // The list as kept, for a copy that shows it without holding it: an
    // unreadable file is left where it is, for its holder, and reads as none.
    KeptList look() const;

    // Keeps the list where restore() finds it; false when it could not be
    // written.
    bool keep(const KeptList &list);

private:
    ColonTimes keptColon() const;

    QString folder_;
    // The choice the file beside the list holds, as last read or written.
    ColonTimes keptColon_ = ColonTimes::HoursMinutes;
    // An unreadable file that could not be moved aside is in the way.
    bool blocked_ = false;
};

// The folder of the user's data for this program, as the system names it.
QString UserDataFolder();

} // namespace hourvane
