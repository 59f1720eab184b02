#pragma once

#include <QString>
#include <memory>

namespace hourvane {

// The claim of one running copy of the program on what a tool keeps between
// runs (the Time Sum's list, the Timesheet's sheet): while one copy holds
// it, another shows it without changing it, so that the two never write
// over each other's lines. It is let go when the holder goes, also when that
// copy is ended by force.
class ListLock {
public:
    virtual ~ListLock() = default;

    // Claims what is kept for this copy; false while another running copy
    // holds it. True again once held.
    virtual bool take() = 0;
};

// The lock file at `path`, beside the kept file, which the program's
// copies share through the file system.
std::unique_ptr<ListLock> LockFileAt(const QString &path);

} // namespace hourvane
