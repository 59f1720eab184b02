#pragma once

#include "app/common/file_lock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace hourvane {

// Keeps what a tool shows in its file as it changes: once the typing pauses,
// and at the latest a few seconds after the first change however long the
// typing goes on, so that a program ended by force loses at most those
// seconds; and at once when asked, as the window closes and the program
// ends. It keeps only once this copy of the program holds the file: from
// take() until the keeper goes, the file is written as this copy has it and
// by no other. The tool's keeper says what is written.
class FileKeeper : public QObject {
    Q_OBJECT

public:
    // Holds the file for this copy of the program; false while another
    // running copy holds it, and then nothing is kept.
    bool take();

    // What is kept has changed since it was last kept.
    void changed();
    // What is kept is as it was kept: nothing to write.
    void keptAlready();

    // Writes what is kept if it changed since it was last kept and this copy
    // holds it; false when it could not be written.
    bool keepNow();

signals:
    // Keeping as it changed failed, the first time since it last worked; it
    // is tried again at the next change.
    void keepingFailed();

protected:
    // `lock` is the claim on the file, the lock file at `lockPath` when none
    // is given.
    FileKeeper(ListLock *lock, const QString &lockPath, QObject *parent);

    // Writes what is kept; false when it could not be written.
    virtual bool write() = 0;

private:
    void keepOnTimer();

    // The lock file, when no lock was given.
    std::unique_ptr<ListLock> ownLock_;
    ListLock &lock_;
    bool holds_ = false;
    QTimer pause_;
    // Since what is kept first changed after it was last kept.
    QElapsedTimer unkeptSince_;
    bool unkept_ = false;
    bool failing_ = false;
};

} // namespace hourvane
