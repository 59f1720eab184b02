#include "app/sum/list_storage.h"

#include "app/widgets/core_text.h"

#include <QSettings>
#include <string_view>

namespace hourvane {
namespace {

constexpr char kColonTimesKey[] = "ColonTimes";

} // namespace

ListStorage::ListStorage(QString folder)
    : file_(std::move(folder), QStringLiteral("time-sum")) {}

QString ListStorage::choicesPath() const {
    return file_.besidePath(QStringLiteral("ini"));
}

Restored ListStorage::restore() {
    keptColon_ = keptColon();
    KeptLines restored = file_.restore();
    if (auto *unreadable = std::get_if<UnreadableList>(&restored)) {
        return std::move(*unreadable);
    }
    if (auto *lines = std::get_if<QString>(&restored)) {
        return KeptList{std::move(*lines), keptColon_};
    }
    return KeptList{};
}

KeptList ListStorage::look() const {
    return {file_.look(), keptColon()};
}

bool ListStorage::keep(const KeptList &list) {
    if (!file_.readyToKeep()) {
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
    return file_.keep(list.lines);
}

ColonTimes ListStorage::keptColon() const {
    if (file_.folder().isEmpty()) {
        return ColonTimes::HoursMinutes;
    }
    // A choice of a later version, or a file edited by hand, reads as the default.
    const QSettings choices(choicesPath(), QSettings::IniFormat);
    const QByteArray name = choices.value(QString::fromLatin1(kColonTimesKey)).toString().toUtf8();
    return ColonTimesNamed(std::string_view(name.constData(), static_cast<size_t>(name.size())))
        .value_or(ColonTimes::HoursMinutes);
}

} // namespace hourvane
