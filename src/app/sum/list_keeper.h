#pragma once

#include "app/common/file_keeper.h"
#include "app/sum/list_storage.h"

#include <functional>

namespace hourvane {

// Keeps the Time Sum's list in its storage as it changes, as FileKeeper
// keeps a file: the list and the choice kept with it.
class ListKeeper : public FileKeeper {
    Q_OBJECT

public:
    // `list` gives the list as it is to be kept; `lock` is the claim on
    // it, the lock file beside the list when none is given.
    ListKeeper(QString folder, std::function<KeptList()> list, ListLock *lock = nullptr,
               QObject *parent = nullptr);

    const ListStorage &storage() const { return storage_; }

    // The list kept last time, to be read once it is held.
    Restored restore() { return storage_.restore(); }

private:
    bool write() override { return storage_.keep(list_()); }

    ListStorage storage_;
    std::function<KeptList()> list_;
};

} // namespace hourvane
