#pragma once

#include "app/sum/list_lock.h"
#include "app/sum/list_storage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace hourvane {

// Keeps a list in its storage as it changes: once the typing pauses, and at
// the latest a few seconds after the first change however long the typing
// goes on, so that a program ended by force loses at most those seconds; and
// at once when asked, as the window closes and the program ends. It keeps
// the list only once this copy of the program holds it: from take() until
// the keeper goes, the list is written as this copy has it and by no other.
class ListKeeper : public QObject {
    Q_OBJECT

public:
    // `list` gives the list as it is to be kept; `lock` is the claim on
    // it, the lock file beside the list when none is given.
    ListKeeper(QString folder, std::function<KeptList()> list, ListLock *lock = nullptr,
               QObject *parent = nullptr);

    const ListStorage &storage() const { return storage_; }

    // Holds the list for this copy of the program; false while another
    // running copy holds it, and then nothing is kept.
    bool take();

    // The list kept last time, to be read once it is held.
    Restored restore() { return storage_.restore(); }

    // The list, or the choice kept with it, has changed since it was last
    // kept.
    void changed();
    // The list is as it was kept: nothing to write.
    void keptAlready();

    // Writes the list if it changed since it was last kept and this copy
    // holds it; false when it could not be written.
    bool keepNow();

signals:
    // Keeping as the list changed failed, the first time since it last
    // worked; it is tried again at the next change.
    void keepingFailed();

private:
    void keepOnTimer();

    ListStorage storage_;
    std::function<KeptList()> list_;
    // The lock file, when no lock was given.
    std::unique_ptr<ListLock> ownLock_;
    ListLock &lock_;
    bool holds_ = false;
    QTimer pause_;
    // Since the list first changed after it was last kept.
    QElapsedTimer unkeptSince_;
    bool unkept_ = false;
    bool failing_ = false;
};

} // namespace hourvane
