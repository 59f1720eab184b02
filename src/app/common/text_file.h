#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <variant>

namespace hourvane {

// Why a text file of lines (a list, a sheet) was not read.
enum class TextFileProblem {
    Unreadable, // missing, not a plain file, or refused
    TooLarge,   // beyond kMostTextFileBytes
    NotUtf8,    // bytes that are no text, in a file that must be read whole
};

// What bytes that are no text do to a file's lines.
enum class BytesNotText {
    NotCounted, // their lines are not counted, as the command line leaves them
    Refused,    // the file is not read: a kept file, which would lose them when saved
};

// Far beyond any list or sheet a person keeps (10^6 lines take some
// 10 MiB): a file this large is neither, and reading it would only stall the
// window.
inline constexpr qint64 kMostTextFileBytes = 64 * 1024 * 1024;

// A file's text of lines, read as the command line reads it
// (ListTextDecoder): UTF-8 or UTF-16 with its byte-order mark, lines each
// ended by a line end ("\n", "\r\n", "\r" or U+2029), bytes that are no
// text as U+FFFD. The text comes back with "\n" between its lines and without the
// line end of its last line, so that writing it again gives the same file.
std::variant<QString, TextFileProblem>
ReadTextFile(const QString &path, BytesNotText notText = BytesNotText::NotCounted);

// Writes the bytes as the whole file: to a temporary file first, which then
// replaces the file of that name at once, so that the file is never left
// half written. False when it could not be written.
bool WriteWholeFile(const QString &path, const QByteArray &bytes);

// Writes the lines as a UTF-8 file, each ended by "\n", as WriteWholeFile
// does.
bool WriteTextFile(const QString &path, const QString &lines);

// Why the file was not read, as the end of a sentence: "it is not UTF-8
// text".
QString Described(TextFileProblem problem);

} // namespace hourvane
