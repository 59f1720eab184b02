/*
 * Stores a tool's lines in one text file and gets them back at the next start. restore() should
 * run before the first keep(): it moves an unreadable file aside or, failing that, sets blocked_,
 * which makes readyToKeep() refuse for as long as this object lives.
 */
#include "app/common/kept_file.h"

#include <QDir>
#include <QFileInfo>

namespace hourvane {
namespace {

constexpr int kMostAsideTries = 1000;

// A name beside the file that no file has: "NAME.unreadable.txt", then
// "NAME.unreadable-2.txt" and so on; empty when there is none.
QString UnusedAsideName(const QDir &folder, const QString &name) {
    // For the name "list" with the first two names taken, i = 3 gives "list.unreadable-3.txt".
    for (int i = 1; i <= kMostAsideTries; ++i) {
        const QString aside = i == 1 ? QStringLiteral("%1.unreadable.txt").arg(name)
                                     : QStringLiteral("%1.unreadable-%2.txt").arg(name).arg(i);
        if (!QFileInfo::exists(folder.filePath(aside))) {
            return folder.filePath(aside);
        }
    }
    return {};
}

} // namespace

KeptFile::KeptFile(QString folder, QString name)
    : folder_(std::move(folder))
    , name_(std::move(name)) {}

QString KeptFile::path() const {
    return besidePath(QStringLiteral("txt"));
}

QString KeptFile::lockPath() const {
    // Without a folder, none: QDir("") is the working folder.
    return folder_.isEmpty() ? QString() : besidePath(QStringLiteral("lock"));
}

QString KeptFile::besidePath(const QString &extension) const {
    return QDir(folder_).filePath(name_ + QLatin1Char('.') + extension);
}

KeptLines KeptFile::restore() {
    const QString file = path();
    // exists() follows links and is false for one whose target has gone; the isSymLink() test
    // sends such a link on to be read instead of counting it as nothing kept.
    if (folder_.isEmpty() || (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())) {
        return NothingKept{};
    }
    auto read = ReadTextFile(file, BytesNotText::Refused);
    if (auto *lines = std::get_if<QString>(&read)) {
        return std::move(*lines);
    }
    UnreadableKeptFile unreadable{std::get<TextFileProblem>(read), file,
                                  UnusedAsideName(QDir(folder_), name_)};
    // QDir::rename() does not replace an existing file, so a name taken since the search ends up
    // here too.
    if (unreadable.keptAs.isEmpty() || !QDir().rename(file, unreadable.keptAs)) {
        unreadable.keptAs.clear();
        blocked_ = true;
    }
    return unreadable;
}

QString KeptFile::look() const {
    const QString file = path();
    if (folder_.isEmpty() || !QFileInfo::exists(file)) {
        return {};
    }
    auto read = ReadTextFile(file);
    auto *lines = std::get_if<QString>(&read);
    return lines != nullptr ? std::move(*lines) : QString();
}

bool KeptFile::readyToKeep() {
    // The folder is made last, so a refusal creates nothing.
    return !blocked_ && !folder_.isEmpty() && QDir().mkpath(folder_);
}

bool KeptFile::keep(const QString &lines) {
    return readyToKeep() && WriteTextFile(path(), lines);
}

} // namespace hourvane
