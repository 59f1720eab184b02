#pragma once

#include "app/common/kept_file.h"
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

using UnreadableList = UnreadableKeptFile;

using Restored = std::variant<KeptList, UnreadableList>;

// Where the Time Sum keeps its list between runs: one UTF-8 file in the
// folder given, written whole each time, and beside it the choice kept
// with the list, once it is not the default.
class ListStorage {
public:
    explicit ListStorage(QString folder);

    QString path() const { return file_.path(); }
    // The file of the choice kept with the list.
    QString choicesPath() const;
    // The lock file beside it, by which one running copy holds the list.
    QString lockPath() const { return file_.lockPath(); }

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

    KeptFile file_;
    // The choice the file beside the list holds, as last read or written.
    ColonTimes keptColon_ = ColonTimes::HoursMinutes;
};

} // namespace hourvane
