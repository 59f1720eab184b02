#include "app/sum/list_storage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hourvane {
namespace {

constexpr char kFileName[] = "time-sum.txt";
constexpr char kLockName[] = "time-sum.lock";

// A name beside the file that no file has: "time-sum.unreadable.txt", then
// "time-sum.unreadable-2.txt" and so on; empty when there is none.
QString UnusedAsideName(const QDir &folder) {
    constexpr int kMostTries = 1000;
    for (int i = 1; i <= kMostTries; ++i) {
        const QString name = i == 1 ? QStringLiteral("time-sum.unreadable.txt")
                                    : QStringLiteral("time-sum.unreadable-%1.txt").arg(i);
        if (!QFileInfo::exists(folder.filePath(name))) {
            return folder.filePath(name);
        }
    }
    return {};
}

} // namespace

ListStorage::ListStorage(QString folder)
    : folder_(std::move(folder)) {}

QString ListStorage::path() const {
    return QDir(folder_).filePath(QString::fromLatin1(kFileName));
}

QString ListStorage::lockPath() const {
    return QDir(folder_).filePath(QString::fromLatin1(kLockName));
}

Restored ListStorage::restore() {
    const QString file = path();
    // No folder to keep it in, or nothing kept yet: a first run, or a list never typed.
    if (folder_.isEmpty() || (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())) {
        return RestoredList{};
    }
    auto read = ReadListFile(file, BytesNotText::Refused);
    if (auto *lines = std::get_if<QString>(&read)) {
        return RestoredList{std::move(*lines)};
    }
    UnreadableList unreadable{std::get<ListFileProblem>(read), file,
                              UnusedAsideName(QDir(folder_))};
    if (unreadable.keptAs.isEmpty() || !QDir().rename(file, unreadable.keptAs)) {
        unreadable.keptAs.clear();
        blocked_ = true;
    }
    return unreadable;
}

QString ListStorage::look() const {
    const QString file = path();
    if (folder_.isEmpty() || !QFileInfo::exists(file)) {
        return {};
    }
    auto read = ReadListFile(file);
    auto *lines = std::get_if<QString>(&read);
    return lines != nullptr ? std::move(*lines) : QString();
}

bool ListStorage::keep(const QString &lines) {
    if (blocked_ || folder_.isEmpty() || !QDir().mkpath(folder_)) {
        return false;
    }
    return WriteListFile(path(), lines);
}

QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace hourvane
