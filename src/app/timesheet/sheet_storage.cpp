/*
 * Reads and writes the timesheet's rows through KeptFile and its settings through an ini file
 * beside it. restore() and each successful settings write leave in keptSettings_ what that file
 * holds, and keep() compares against it. So restore() comes before the first keep(): without it,
 * chosen defaults would look unchanged and older settings would stay in the file. look() reads
 * both and changes no member.
 */
#include "app/timesheet/sheet_storage.h"

#include "app/widgets/core_text.h"
#include "timesheet/sheet_rules.h"

#include <QSettings>
#include <algorithm>
#include <string>
#include <string_view>

namespace hourvane {
namespace {

constexpr char kStepKey[] = "RoundingStep";
constexpr char kModeKey[] = "RoundingMode";
constexpr char kDailyKey[] = "DailyThreshold";
constexpr char kWeeklyKey[] = "WeeklyThreshold";

std::string Utf8(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

// A step not in the list, or no number, leaves the rows unrounded.
int StepOf(const QVariant &value) {
    // The value is read as text and then parsed: "7x" fails to parse and gives 0, and a number
    // outside kRoundingSteps gives 0 too.
    bool isNumber = false;
    const int step = value.toString().toInt(&isNumber);
    const bool listed =
        std::find(kRoundingSteps.begin(), kRoundingSteps.end(), step) != kRoundingSteps.end();
    return isNumber && listed ? step : 0;
}

// The cells' texts without their last line end, which the file adds.
QString KeptLinesOf(const std::vector<SheetCells> &rows) {
    std::string text = KeptSheetText(rows);
    // Only one line end goes: "a\n\n" becomes "a\n", so a blank last line is not lost.
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    return ToQString(text);
}

std::vector<SheetCells> RowsOf(const QString &lines) {
    return ReadKeptSheet(Utf8(lines));
}

} // namespace

SheetStorage::SheetStorage(QString folder)
    : file_(std::move(folder), QStringLiteral("timesheet")) {}

QString SheetStorage::settingsPath() const {
    return file_.besidePath(QStringLiteral("ini"));
}

RestoredSheet SheetStorage::restore() {
    // Read before the rows, since an unreadable sheet file still returns these settings and keep()
    // compares against them.
    keptSettings_ = keptSettings();
    KeptLines restored = file_.restore();
    if (auto *unreadable = std::get_if<UnreadableKeptFile>(&restored)) {
        return UnreadableSheet{std::move(*unreadable), keptSettings_};
    }
    if (const auto *lines = std::get_if<QString>(&restored)) {
        return KeptTimesheet{RowsOf(*lines), keptSettings_};
    }
    return KeptTimesheet{};
}

KeptTimesheet SheetStorage::look() const {
    return {RowsOf(file_.look()), keptSettings()};
}

bool SheetStorage::keep(const KeptTimesheet &sheet) {
    if (!file_.readyToKeep()) {
        return false;
    }
    // The settings first: ended between the two writes, the program leaves
    // the rows before totalled as the user chose last. Written only when
    // they change, so that a sheet never given other settings has no file
    // of settings.
    if (sheet.settings != keptSettings_) {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QString::fromLatin1(kStepKey), sheet.settings.rounding.stepMinutes);
        settings.setValue(QString::fromLatin1(kModeKey),
                          ToQString(NameOf(sheet.settings.rounding.mode)));
        settings.setValue(QString::fromLatin1(kDailyKey), ToQString(sheet.settings.daily));
        settings.setValue(QString::fromLatin1(kWeeklyKey), ToQString(sheet.settings.weekly));
        // setValue() alone may leave the values in memory; sync() writes them out, so that
        // status() can tell a failed write. On failure keptSettings_ stays as it was, and the next
        // keep() tries the settings again before the rows.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            return false;
        }
        keptSettings_ = sheet.settings;
    }
    return file_.keep(KeptLinesOf(sheet.rows));
}

SheetSettings SheetStorage::keptSettings() const {
    if (file_.folder().isEmpty()) {
        return {};
    }
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    SheetSettings kept;
    kept.rounding.stepMinutes = StepOf(settings.value(QString::fromLatin1(kStepKey)));
    // A missing or unknown name gives Nearest. The thresholds below are taken as the text they
    // are, a missing one as empty.
    kept.rounding.mode =
        RoundingModeNamed(Utf8(settings.value(QString::fromLatin1(kModeKey)).toString()))
            .value_or(RoundingMode::Nearest);
    kept.daily = Utf8(settings.value(QString::fromLatin1(kDailyKey)).toString());
    kept.weekly = Utf8(settings.value(QString::fromLatin1(kWeeklyKey)).toString());
    return kept;
}

} // namespace hourvane
