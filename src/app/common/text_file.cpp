#include "app/common/text_file.h"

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

std::variant<QString, TextFileProblem> ReadTextFile(const QString &path, BytesNotText notText) {
    // Only a plain file: reading a pipe or a device could wait for ever.
    const QFileInfo info(path);
    if (!info.isFile()) {
        return TextFileProblem::Unreadable;
    }
    if (info.size() > kMostTextFileBytes) {
        return TextFileProblem::TooLarge;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return TextFileProblem::Unreadable;
    }
    // The file may have grown since it was looked at.
    const QByteArray bytes = file.read(kMostTextFileBytes + 1);
    if (bytes.size() > kMostTextFileBytes) {
        return TextFileProblem::TooLarge;
    }
    if (file.error() != QFileDevice::NoError) {
        return TextFileProblem::Unreadable;
    }
    const ListText read =
        DecodeListText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (read.foundNotText && notText == BytesNotText::Refused) {
        return TextFileProblem::NotUtf8;
    }
    // The mark is gone already: a second one is a character of the line, as
    // the command line reads it.
    const std::string_view text = WithoutFinalLineEnd(read.text);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

bool WriteWholeFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteTextFile(const QString &path, const QString &lines) {
    QByteArray bytes = lines.toUtf8();
    if (!lines.isEmpty()) {
        bytes.append('\n');
    }
    return WriteWholeFile(path, bytes);
}

QString Described(TextFileProblem problem) {
    switch (problem) {
    case TextFileProblem::Unreadable:
        return QStringLiteral("it cannot be read");
    case TextFileProblem::TooLarge:
        return QStringLiteral("it is larger than 64 MiB");
    case TextFileProblem::NotUtf8:
        break;
    }
    return QStringLiteral("it is not UTF-8 text");
}

} // namespace hourvane
