#pragma once

#include "app/common/file_keeper.h"
#include "app/timesheet/sheet_storage.h"

#include <functional>

namespace hourvane {

// Keeps the Timesheet's sheet and its settings in their storage as they
// change, as FileKeeper keeps a file.
class SheetKeeper : public FileKeeper {
    Q_OBJECT

public:
    // `sheet` gives the sheet as it is to be kept; `lock` is the claim on
    // it, the lock file beside the sheet when none is given.
    SheetKeeper(QString folder, std::function<KeptTimesheet()> sheet, ListLock *lock = nullptr,
                QObject *parent = nullptr);

    const SheetStorage &storage() const { return storage_; }

    // The sheet kept last time, to be read once it is held.
    RestoredSheet restore() { return storage_.restore(); }

private:
    bool write() override { return storage_.keep(sheet_()); }

    SheetStorage storage_;
    std::function<KeptTimesheet()> sheet_;
};

} // namespace hourvane
