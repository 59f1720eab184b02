#pragma once

#include "app/sum/list_storage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace hourvane {

// Keeps a list in its storage as it changes: once the typing pauses, and at
// the latest a few seconds after the first change however long the typing
// goes on, so that a program ended by force loses at most those seconds; and
// at once when asked, as the window closes and the program ends.
class ListKeeper : public QObject {
    Q_OBJECT

public:
    // `lines` gives the list as it is to be kept.
    ListKeeper(QString folder, std::function<QString()> lines, QObject *parent = nullptr);

    const ListStorage &storage() const { return storage_; }
    Restored restore() { return storage_.restore(); }

    // The list has changed since it was last kept.
    void changed();
    // The list is as it was kept: nothing to write.
    void keptAlready();

    // Writes the list if it changed since it was last kept; false when it
    // could not be written.
    bool keepNow();

signals:
    // Keeping as the list changed failed, the first time since it last
    // worked; it is tried again at the next change.
    void keepingFailed();

private:
    void keepOnTimer();

    ListStorage storage_;
    std::function<QString()> lines_;
    QTimer pause_;
    // Since the list first changed after it was last kept.
    QElapsedTimer unkeptSince_;
    bool unkept_ = false;
    bool failing_ = false;
};

} // namespace hourvane
