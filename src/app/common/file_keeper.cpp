/*
 * Delays writing until changes pause, using a single-shot timer that each change restarts and a
 * clock that limits the waiting; take() must succeed first, or changes are ignored.
 */
#include "app/common/file_keeper.h"

namespace hourvane {
namespace {

constexpr int kKeepAfterPauseMs = 500;
constexpr qint64 kKeepAtLeastEveryMs = 3000;

} // namespace

FileKeeper::FileKeeper(ListLock *lock, const QString &lockPath, QObject *parent)
    : QObject(parent)
    , ownLock_(lock == nullptr ? LockFileAt(lockPath) : nullptr)
    , lock_(lock == nullptr ? *ownLock_ : *lock) {
    pause_.setSingleShot(true);
    pause_.setInterval(kKeepAfterPauseMs);
    connect(&pause_, &QTimer::timeout, this, &FileKeeper::keepOnTimer);
}

bool FileKeeper::take() {
    holds_ = lock_.take();
    return holds_;
}

void FileKeeper::changed() {
    if (!holds_) {
        return;
    }
    if (!unkept_) {
        unkept_ = true;
        unkeptSince_.start();
    }
    // With a change every 400 ms the 500 ms pause never runs out; the change at 3200 ms, the first
    // past 3000, writes at once.
    if (unkeptSince_.elapsed() >= kKeepAtLeastEveryMs) {
        keepOnTimer();
        return;
    }
    pause_.start();
}

void FileKeeper::keptAlready() {
    pause_.stop();
    unkept_ = false;
}

bool FileKeeper::keepNow() {
    pause_.stop();
    if (!unkept_ || !holds_) {
        return true;
    }
    // On failure unkept_ stays true and its clock runs on, so a later change tries again.
    if (!write()) {
        return false;
    }
    unkept_ = false;
    failing_ = false;
    return true;
}

void FileKeeper::keepOnTimer() {
    if (keepNow() || failing_) {
        return;
    }
    // Said once, not at every pause in the typing.
    failing_ = true;
    emit keepingFailed();
}

} // namespace hourvane
