#include "app/sum/list_storage.h"

#include "app/widgets/core_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <string_view>

namespace hourvane {
namespace {

constexpr char kFileName[] = "time-sum.txt";
constexpr char kLockName[] = "time-sum.lock";
constexpr char kChoicesName[] = "time-sum.ini";
constexpr char kColonTimesKey[] = "ColonTimes";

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

QString ListStorage::choicesPath() const {
    return QDir(folder_).filePath(QString::fromLatin1(kChoicesName));
}

QString ListStorage::lockPath() const {
    // Without a folder, none: QDir("") is the working folder.
    return folder_.isEmpty() ? QString() : QDir(folder_).filePath(QString::fromLatin1(kLockName));
}

Restored ListStorage::restore() {
    const QString file = path();
    keptColon_ = keptColon();
    // No folder to keep it in, or nothing kept yet: a first run, or a list never typed.
    if (folder_.isEmpty() || (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())) {
        return KeptList{};
    }
    auto read = ReadListFile(file, BytesNotText::Refused);
    if (auto *lines = std::get_if<QString>(&read)) {
        return KeptList{std::move(*lines), keptColon_};
    }
    UnreadableList unreadable{std::get<ListFileProblem>(read), file,
                              UnusedAsideName(QDir(folder_))};
    if (unreadable.keptAs.isEmpty() || !QDir().rename(file, unreadable.keptAs)) {
        unreadable.keptAs.clear();
        blocked_ = true;
    }
    return unreadable;
}

KeptList ListStorage::look() const {
    const QString file = path();
    if (folder_.isEmpty() || !QFileInfo::exists(file)) {
        return {};
    }
    auto read = ReadListFile(file);
    auto *lines = std::get_if<QString>(&read);
    return {lines != nullptr ? std::move(*lines) : QString(), keptColon()};
}

bool ListStorage::keep(const KeptList &list) {
    if (blocked_ || folder_.isEmpty() || !QDir().mkpath(folder_)) {
        return false;
    }
    // The choice first: ended between the two writes, the program leaves
    // the lines before read as the user chose last, not the lines typed read
    // another way without a word. Written only when it changes, so that a
    // list never given another choice has no file of choices.
    if (list.colon != keptColon_) {
        QSettings choices(choicesPath(), QSettings::IniFormat);
        choices.setValue(QString::fromLatin1(kColonTimesKey), ToQString(NameOf(list.colon)));
        choices.sync();
        if (choices.status() != QSettings::NoError) {
            return false;
        }
        keptColon_ = list.colon;
    }
    return WriteListFile(path(), list.lines);
}

ColonTimes ListStorage::keptColon() const {
    if (folder_.isEmpty()) {
        return ColonTimes::HoursMinutes;
    }
    // A choice of a later version, or a file edited by hand, reads as the default.
    const QSettings choices(choicesPath(), QSettings::IniFormat);
    const QByteArray name = choices.value(QString::fromLatin1(kColonTimesKey)).toString().toUtf8();
    return ColonTimesNamed(std::string_view(name.constData(), static_cast<size_t>(name.size())))
        .value_or(ColonTimes::HoursMinutes);
}

QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace hourvane
