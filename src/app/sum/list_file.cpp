#include "app/sum/list_file.h"

#include "sum/line_reading.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <string_view>

namespace hourvane {
namespace {

// The text without the one line end that ends its last line.
QString WithoutFinalLineEnd(QString text) {
    if (text.endsWith(QLatin1String("\r\n"))) {
        text.chop(2);
    } else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

std::variant<QString, ListFileProblem> ReadListFile(const QString &path) {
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
    const std::string_view text = WithoutByteOrderMark(
        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (decoder.hasError()) {
        return ListFileProblem::NotUtf8;
    }
    return WithoutFinalLineEnd(std::move(decoded));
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
