#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>

namespace hourvane {

// Why a list's file was not read.
enum class ListFileProblem {
    Unreadable, // missing, not a plain file, or refused
    TooLarge,   // beyond kMostListFileBytes
    NotUtf8,    // not UTF-8 text
};

// Far beyond any list a person keeps (10^6 lines take some 10 MiB): a file
// this large is no list, and reading it would only stall the window.
inline constexpr qint64 kMostListFileBytes = 64 * 1024 * 1024;

// A list's text as a UTF-8 file holds it: lines each ended by a line end
// ("\n", "\r\n" or "\r"), a byte-order mark ignored at its start. The text
// comes back without the line end of its last line, so that writing it again
// gives the same file.
std::variant<QString, ListFileProblem> ReadListFile(const QString &path);

// Writes the lines as a UTF-8 file, each ended by "\n": to a temporary file
// first, which then replaces the file of that name at once, so that the
// file is never left half written. False when it could not be written.
bool WriteListFile(const QString &path, const QString &lines);

// Why the file was not read, as the end of a sentence: "it is not UTF-8
// text".
QString Described(ListFileProblem problem);

} // namespace hourvane
