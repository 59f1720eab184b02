/*
 * Joins the list's storage to FileKeeper's keeping and locking.
 */
#include "app/sum/list_keeper.h"

namespace hourvane {

// FileKeeper is built before storage_, so a temporary ListStorage gives its lock path; folder is
// moved only afterwards.
ListKeeper::ListKeeper(QString folder, std::function<KeptList()> list, ListLock *lock,
                       QObject *parent)
    : FileKeeper(lock, ListStorage(folder).lockPath(), parent)
    , storage_(std::move(folder))
    , list_(std::move(list)) {}

} // namespace hourvane
