#include "app/common/file_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace hourvane {
namespace {

class LockFile final : public ListLock {
public:
    explicit LockFile(const QString &path)
        : file_(path) {
        // A copy keeps what it holds as long as its window is open, hours or
        // days: a lock is stale only once the copy that wrote it has gone
        // (its process, on this computer, since the computer started), never
        // for its age alone, which would let a second copy take it
        // from a first that is still typing into it.
        file_.setStaleLockTime(0);
    }

    bool take() override {
        // Without a folder there is nothing to hold, and the keeping says
        // so when it fails.
        if (file_.isLocked() || file_.fileName().isEmpty()) {
            return true;
        }
        QDir().mkpath(QFileInfo(file_.fileName()).absolutePath());
        if (file_.tryLock(0)) {
            return true;
        }
        // Where no lock can be made, no other copy has made one either, and
        // nothing can be kept there: the keeping says so when it fails.
        return file_.error() != QLockFile::LockFailedError;
    }

private:
    QLockFile file_;
};

} // namespace

std::unique_ptr<ListLock> LockFileAt(const QString &path) {
    return std::make_unique<LockFile>(path);
}

} // namespace hourvane
