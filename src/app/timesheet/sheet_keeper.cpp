/*
 * The lock path comes from a temporary SheetStorage, because the base class is built before
 * storage_ takes the folder.
 */
#include "app/timesheet/sheet_keeper.h"

namespace hourvane {

SheetKeeper::SheetKeeper(QString folder, std::function<KeptTimesheet()> sheet, ListLock *lock,
                         QObject *parent)
    : FileKeeper(lock, SheetStorage(folder).lockPath(), parent)
    , storage_(std::move(folder))
    , sheet_(std::move(sheet)) {}

} // namespace hourvane
