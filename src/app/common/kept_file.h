#pragma once

#include "app/common/text_file.h"

#include <QString>
#include <variant>

namespace hourvane {

// The kept file could not be read. It has been renamed to keptAs and is left
// untouched there; keptAs is empty when even renaming it failed, and then it
// stays where it is and is never written over.
struct UnreadableKeptFile {
    TextFileProblem problem;
    QString path;
    QString keptAs;

    friend bool operator==(const UnreadableKeptFile &, const UnreadableKeptFile &) = default;
};

// No file was kept yet: a first run, or nothing ever typed.
struct NothingKept {};

using KeptLines = std::variant<NothingKept, QString, UnreadableKeptFile>;

// The UTF-8 file of lines in which a tool keeps what it shows between runs,
// "NAME.txt" in the folder given, written whole each time, and beside it its
// lock file, "NAME.lock". Without a folder nothing is kept.
class KeptFile {
public:
    KeptFile(QString folder, QString name);

    const QString &folder() const { return folder_; }
    QString path() const;
    // The lock file beside it, by which one running copy holds it; none
    // without a folder.
    QString lockPath() const;
    // A file of that name beside it: "NAME.ini".
    QString besidePath(const QString &extension) const;

    // The lines kept last time. An unreadable file is
    // moved aside, under a name no file has yet ("NAME.unreadable.txt",
    // "NAME.unreadable-2.txt", ...), so that nothing written later replaces
    // it.
    KeptLines restore();
    // The lines as kept, for a copy that shows them without holding them: an
    // unreadable file is left where it is, for its holder, and reads as none.
    QString look() const;

    // Keeps the lines where restore() finds them; false when they could not
    // be written, or an unreadable file that could not be moved aside is in
    // the way.
    bool keep(const QString &lines);
    // Whether keep() may write: a folder to write in, made where it was
    // missing, and nothing in the way. What is kept beside the lines is
    // written only then.
    bool readyToKeep();

private:
    QString folder_;
    QString name_;
    bool blocked_ = false;
};

} // namespace hourvane
