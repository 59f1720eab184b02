#pragma once

#include "app/sum/list_file.h"

#include <QString>
#include <variant>

namespace hourvane {

// The list as it was left, empty when none was kept.
struct RestoredList {
    QString lines;
};

// The kept file could not be read. It has been renamed to keptAs and is left
// untouched there; keptAs is empty when even renaming it failed, and then it
// stays where it is and is never written over.
struct UnreadableList {
    ListFileProblem problem;
    QString path;
    QString keptAs;
};

using Restored = std::variant<RestoredList, UnreadableList>;

// Where the Time Sum keeps its list between runs: one UTF-8 file in the
// folder given, written whole each time.
class ListStorage {
public:
    explicit ListStorage(QString folder);

    QString path() const;
    // The lock file beside it, by which one running copy holds the list.
    QString lockPath() const;

    // The list kept last time. An unreadable file is moved aside, under a
    // name no file has yet, so that nothing written later replaces it.
    Restored restore();
    // The list as kept, for a copy that shows it without holding it: an
    // unreadable file is left where it is, for its holder, and reads as none.
    QString look() const;

    // Keeps the lines where restore() finds them; false when they could not
    // be written.
    bool keep(const QString &lines);

private:
    QString folder_;
    // An unreadable file that could not be moved aside is in the way.
    bool blocked_ = false;
};

// The folder of the user's data for this program, as the system names it.
QString UserDataFolder();

} // namespace hourvane
