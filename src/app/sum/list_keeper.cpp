#include "app/sum/list_keeper.h"

namespace hourvane {
namespace {

constexpr int kKeepAfterPauseMs = 500;
constexpr qint64 kKeepAtLeastEveryMs = 3000;

} // namespace

ListKeeper::ListKeeper(QString folder, std::function<KeptList()> list, ListLock *lock,
                       QObject *parent)
    : QObject(parent)
    , storage_(std::move(folder))
    , list_(std::move(list))
    , ownLock_(lock == nullptr ? LockFileAt(storage_.lockPath()) : nullptr)
    , lock_(lock == nullptr ? *ownLock_ : *lock) {
    pause_.setSingleShot(true);
    pause_.setInterval(kKeepAfterPauseMs);
    connect(&pause_, &QTimer::timeout, this, &ListKeeper::keepOnTimer);
}

bool ListKeeper::take() {
    holds_ = lock_.take();
    return holds_;
}

void ListKeeper::changed() {
    if (!holds_) {
        return;
    }
    if (!unkept_) {
        unkept_ = true;
        unkeptSince_.start();
    }
    if (unkeptSince_.elapsed() >= kKeepAtLeastEveryMs) {
        keepOnTimer();
        return;
    }
    pause_.start();
}

void ListKeeper::keptAlready() {
    pause_.stop();
    unkept_ = false;
}

bool ListKeeper::keepNow() {
    pause_.stop();
    if (!unkept_ || !holds_) {
        return true;
    }
    if (!storage_.keep(list_())) {
        return false;
    }
    unkept_ = false;
    failing_ = false;
    return true;
}

void ListKeeper::keepOnTimer() {
    if (keepNow() || failing_) {
        return;
    }
    // Said once, not at every pause in the typing.
    failing_ = true;
    emit keepingFailed();
}

} // namespace hourvane
