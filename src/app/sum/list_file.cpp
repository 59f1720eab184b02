#include "app/sum/list_file.h"

#include "sum/list_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <string_view>

namespace hourvane {
namespace {

// The text without the one line end that ends its last line.
std::string_view WithoutFinalLineEnd(std::string_view text) {
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::variant<QString, ListFileProblem> ReadListFile(const QString &path, BytesNotText notText) {
    // Only a plain file: reading a pipe or a device could wait for ever.
    const QFileInfo info(path);
    if (!info.isFile()) {
        return ListFileProblem::Unreadable;
    }
    if (info.size() > kMostListFileBytes) {
        return ListFileProblem::TooLarge;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ListFileProblem::Unreadable;
    }
    // The file may have grown since it was looked at.
    const QByteArray bytes = file.read(kMostListFileBytes + 1);
    if (bytes.size() > kMostListFileBytes) {
        return ListFileProblem::TooLarge;
    }
    if (file.error() != QFileDevice::NoError) {
        return ListFileProblem::Unreadable;
    }
    const ListText read =
        DecodeListText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (read.foundNotText && notText == BytesNotText::Refused) {
        return ListFileProblem::NotUtf8;
    }
    // The mark is gone already: a second one is a character of the line, as
    // the command line reads it.
    const std::string_view text = WithoutFinalLineEnd(read.text);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

bool WriteListFile(const QString &path, const QString &lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray bytes = lines.toUtf8();
    if (!lines.isEmpty()) {
        bytes.append('\n');
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString Described(ListFileProblem problem) {
    switch (problem) {
    case ListFileProblem::Unreadable:
        return QStringLiteral("it cannot be read");
    case ListFileProblem::TooLarge:
        return QStringLiteral("it is larger than 64 MiB");
    case ListFileProblem::NotUtf8:
        break;
    }
    return QStringLiteral("it is not UTF-8 text");
}

} // namespace hourvane
