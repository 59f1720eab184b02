#include "app/timesheet/sheet_keeper.h"
#include "app/timesheet/sheet_storage.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

using namespace hourvane;
using hourvane::testing::FileBytes;
using hourvane::testing::WriteBytes;

Q_DECLARE_METATYPE(hourvane::KeptTimesheet)
Q_DECLARE_METATYPE(hourvane::SheetSettings)
Q_DECLARE_METATYPE(hourvane::TextFileProblem)

namespace {

// Rows as a person types them: a day's row, a night, cells of blanks, a
// note holding what the row grammar reads as a note, letters beyond ASCII,
// a row not counted and empty rows among them and at the end.
const std::vector<SheetCells> kTypedRows{
    {"2026-1-5", "9 am", "5:30 pm", "30m", "lunch # out"},
    {"", "22:30", "06:15", "", "night"},
    {},
    {" ", "  ", "", " ", "  Zoë: café, 5 € "},
    {"2026-02-30", "9:00 -17:00", "x", "30", "#"},
    {},
};

// The bytes a sheet file holds that no keeping may read whole.
const QByteArray kLatin1Sheet = "\t9:00\t17:00\t\tcaf\xe9\n";

bool MakeUnreadable(const QString &path, const QString &kind) {
    if (kind == QLatin1String("latin-1")) {
        return WriteBytes(path, kLatin1Sheet);
    }
    if (kind == QLatin1String("large")) {
        // Sparse: it takes no room on the disk.
        QFile large(path);
        return large.open(QIODevice::WriteOnly) && large.resize(64 * 1024 * 1024 + 1);
    }
    return QDir().mkdir(path);
}

QStringList FilesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class SheetStorageTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void restoresWhatWasKept_data();
    void restoresWhatWasKept();
    void keepsTheSheetAsTabSeparatedCells();
    void readsABadSettingsFileAsTheDefaults_data();
    void readsABadSettingsFileAsTheDefaults();
    void keepsAnUnreadableSheetAside_data();
    void keepsAnUnreadableSheetAside();
    void neverWritesOverAnUnreadableSheetItCannotMoveAside();
    void bringsTheSettingsBackWithAnUnreadableSheet();
    void replacesTheFileWholeAtOnce();
    void oneKeeperHoldsTheSheetAtATime();
    void keepsAfterChangesAndAtOnceWhenAsked();
    void saysWhenTheSheetCannotBeKept();
    void keepsNothingWithoutAFolder();

private:
    QString folder() const { return folder_->path(); }
    QString file(const QString &name) const { return QDir(folder()).filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
};

void SheetStorageTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void SheetStorageTest::restoresWhatWasKept_data() {
    QTest::addColumn<KeptTimesheet>("kept");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("nothing typed") << KeptTimesheet{} << QStringList{"timesheet.txt"};
    QTest::newRow("cells exactly as typed")
        << KeptTimesheet{kTypedRows, {}} << QStringList{"timesheet.txt"};
    QTest::newRow("one empty row")
        << KeptTimesheet{{SheetCells{}}, {}} << QStringList{"timesheet.txt"};
    QTest::newRow("rounding up to a quarter, thresholds as typed")
        << KeptTimesheet{kTypedRows, {{15, RoundingMode::Up}, "8h", "40:00"}}
        << QStringList{"timesheet.ini", "timesheet.txt"};
    QTest::newRow("rounding down, a threshold that does not read")
        << KeptTimesheet{{}, {{60, RoundingMode::Down}, "", "forty hours"}}
        << QStringList{"timesheet.ini", "timesheet.txt"};
    QTest::newRow("thresholds a settings file reads another way unless escaped")
        << KeptTimesheet{{}, {{1, RoundingMode::Nearest}, "8h, 30m", "@Variant(40h)"}}
        << QStringList{"timesheet.ini", "timesheet.txt"};
}

void SheetStorageTest::restoresWhatWasKept() {
    QFETCH(KeptTimesheet, kept);
    QFETCH(QStringList, files);
    {
        SheetStorage storage(folder());
        QCOMPARE(storage.restore(), RestoredSheet{KeptTimesheet{}});
        QVERIFY(storage.keep(kept));
    }
    // A sheet never given other settings has no file of settings.
    QCOMPARE(FilesIn(folder()), files);
    SheetStorage next(folder());
    QCOMPARE(next.look(), kept);
    QCOMPARE(next.restore(), RestoredSheet{kept});
    // Settings put back to the defaults are kept as such too.
    QVERIFY(next.keep({kept.rows, {}}));
    QCOMPARE(SheetStorage(folder()).restore(), (RestoredSheet{KeptTimesheet{kept.rows, {}}}));
}

void SheetStorageTest::keepsTheSheetAsTabSeparatedCells() {
    SheetStorage storage(folder());
    QVERIFY(storage.keep({{{"2026-01-05", "9:00", "17:00", "30m", "Zoë"}, {}},
                          {{5, RoundingMode::Nearest}, "8h", ""}}));
    QCOMPARE(storage.path(), file(QStringLiteral("timesheet.txt")));
    QCOMPARE(FileBytes(storage.path()), QByteArray("2026-01-05\t9:00\t17:00\t30m\tZo\xc3\xab\n"
                                                   "\t\t\t\t\n"));
    QCOMPARE(storage.settingsPath(), file(QStringLiteral("timesheet.ini")));
    QCOMPARE(storage.lockPath(), file(QStringLiteral("timesheet.lock")));
}

void SheetStorageTest::readsABadSettingsFileAsTheDefaults_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<SheetSettings>("settings");
    QTest::newRow("a step not in the list")
        << QByteArray("[General]\nRoundingStep=7\nRoundingMode=up\nDailyThreshold=8h\n")
        << SheetSettings{{0, RoundingMode::Up}, "8h", ""};
    QTest::newRow("no number for a step")
        << QByteArray("[General]\nRoundingStep=quarter\nRoundingMode=down\n")
        << SheetSettings{{0, RoundingMode::Down}, "", ""};
    QTest::newRow("a mode of a later version")
        << QByteArray("[General]\nRoundingStep=30\nRoundingMode=banker\nWeeklyThreshold=40h\n")
        << SheetSettings{{30, RoundingMode::Nearest}, "", "40h"};
    QTest::newRow("no settings at all")
        << QByteArray("\xff\xfe\x00[[=\n\x01garbage", 15) << SheetSettings{};
}

void SheetStorageTest::readsABadSettingsFileAsTheDefaults() {
    QFETCH(QByteArray, ini);
    QFETCH(SheetSettings, settings);
    QVERIFY(WriteBytes(file(QStringLiteral("timesheet.txt")), "\t9:00\t17:00\t\t\n"));
    QVERIFY(WriteBytes(file(QStringLiteral("timesheet.ini")), ini));
    const KeptTimesheet expected{{{"", "9:00", "17:00", "", ""}}, settings};
    SheetStorage storage(folder());
    QCOMPARE(storage.look(), expected);
    QCOMPARE(storage.restore(), RestoredSheet{expected});
}

void SheetStorageTest::keepsAnUnreadableSheetAside_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TextFileProblem>("problem");
    QTest::addColumn<KeptTimesheet>("looked");
    QTest::newRow("not UTF-8") << "latin-1" << TextFileProblem::NotUtf8
                               << KeptTimesheet{{{"", "9:00", "17:00", "", "caf\uFFFD"}}, {}};
    QTest::newRow("larger than 64 MiB") << "large" << TextFileProblem::TooLarge << KeptTimesheet{};
    QTest::newRow("a folder") << "folder" << TextFileProblem::Unreadable << KeptTimesheet{};
}

void SheetStorageTest::keepsAnUnreadableSheetAside() {
    QFETCH(QString, kind);
    QFETCH(TextFileProblem, problem);
    QFETCH(KeptTimesheet, looked);
    const QString sheet = file(QStringLiteral("timesheet.txt"));
    // One file kept aside from before, which must stay as it is too.
    const QString before = file(QStringLiteral("timesheet.unreadable.txt"));
    QVERIFY(WriteBytes(before, "before"));
    QVERIFY(MakeUnreadable(sheet, kind));
    const QString aside = file(QStringLiteral("timesheet.unreadable-2.txt"));
    SheetStorage storage(folder());
    // A copy that does not hold the sheet shows what it can read of it and
    // leaves it where it is.
    QCOMPARE(storage.look(), looked);
    QVERIFY(QFileInfo::exists(sheet));
    QCOMPARE(storage.restore(), (RestoredSheet{UnreadableSheet{problem, sheet, aside}}));
    QVERIFY(QFileInfo::exists(aside));
    if (kind == QLatin1String("latin-1")) {
        QCOMPARE(FileBytes(aside), kLatin1Sheet);
    }
    QCOMPARE(FileBytes(before), QByteArray("before"));
    // The new sheet is kept in the old one's place.
    const KeptTimesheet kept{{{"", "8:00", "12:00", "", ""}}, {}};
    QVERIFY(storage.keep(kept));
    QCOMPARE(SheetStorage(folder()).restore(), RestoredSheet{kept});
    QCOMPARE(FileBytes(before), QByteArray("before"));
    if (kind == QLatin1String("latin-1")) {
        QCOMPARE(FileBytes(aside), kLatin1Sheet);
    }
}

void SheetStorageTest::neverWritesOverAnUnreadableSheetItCannotMoveAside() {
    const QString sheet = file(QStringLiteral("timesheet.txt"));
    QVERIFY(WriteBytes(sheet, kLatin1Sheet));
    // Every name the file could be moved aside under is taken.
    QVERIFY(WriteBytes(file(QStringLiteral("timesheet.unreadable.txt")), "taken"));
    for (int i = 2; i <= 1000; ++i) {
        QVERIFY(WriteBytes(file(QStringLiteral("timesheet.unreadable-%1.txt").arg(i)), "taken"));
    }
    SheetStorage storage(folder());
    QCOMPARE(storage.restore(),
             (RestoredSheet{UnreadableSheet{TextFileProblem::NotUtf8, sheet, QString()}}));
    QVERIFY(!storage.keep({{{"", "8:00", "12:00", "", ""}}, {{15, RoundingMode::Up}, "", ""}}));
    QCOMPARE(FileBytes(sheet), kLatin1Sheet);
    QVERIFY(!QFileInfo::exists(storage.settingsPath()));
}

// The sheet is written to a file of its own and then put in the old one's
// place: a link to the file kept before still finds that file whole.
void SheetStorageTest::bringsTheSettingsBackWithAnUnreadableSheet() {
    const SheetSettings settings{{30, RoundingMode::Down}, "8h", "40h"};
    QVERIFY(SheetStorage(folder()).keep({kTypedRows, settings}));
    const QString sheet = file(QStringLiteral("timesheet.txt"));
    QVERIFY(WriteBytes(sheet, kLatin1Sheet));
    SheetStorage storage(folder());
    QCOMPARE(storage.restore(),
             (RestoredSheet{UnreadableSheet{{TextFileProblem::NotUtf8, sheet,
                                             file(QStringLiteral("timesheet.unreadable.txt"))},
                                            settings}}));
}

void SheetStorageTest::replacesTheFileWholeAtOnce() {
    SheetStorage storage(folder());
    QVERIFY(storage.keep({kTypedRows, {}}));
    const QByteArray first = FileBytes(storage.path());
    const QString link = file(QStringLiteral("link-to-before"));
    std::error_code failed;
    std::filesystem::create_hard_link(std::filesystem::path(storage.path().toStdU16String()),
                                      std::filesystem::path(link.toStdU16String()), failed);
    if (failed) {
        QSKIP(qPrintable(QStringLiteral("no hard links here: ") +
                         QString::fromStdString(failed.message())));
    }
    QVERIFY(storage.keep({{{"2026-01-06", "7:00", "15:00", "", ""}}, {}}));
    QCOMPARE(FileBytes(storage.path()), QByteArray("2026-01-06\t7:00\t15:00\t\t\n"));
    QCOMPARE(FileBytes(link), first);
    // Nothing half written is left beside it.
    QCOMPARE(FilesIn(folder()), (QStringList{"link-to-before", "timesheet.txt"}));
}

void SheetStorageTest::oneKeeperHoldsTheSheetAtATime() {
    KeptTimesheet firstSheet{{{"", "9:00", "17:00", "", "first"}}, {}};
    KeptTimesheet secondSheet{{{"", "10:00", "18:00", "", "second"}}, {}};
    auto first = std::make_unique<SheetKeeper>(folder(), [&] { return firstSheet; });
    SheetKeeper second(folder(), [&] { return secondSheet; });
    QVERIFY(first->take());
    QVERIFY(first->take());
    QVERIFY(!second.take());
    first->changed();
    QVERIFY(first->keepNow());
    // The copy that does not hold the sheet shows it and writes nothing.
    QCOMPARE(second.storage().look(), firstSheet);
    second.changed();
    QVERIFY(second.keepNow());
    QCOMPARE(second.storage().look(), firstSheet);
    // Once the first has gone, the second holds it.
    first.reset();
    QVERIFY(second.take());
    QCOMPARE(second.restore(), RestoredSheet{firstSheet});
    second.changed();
    QVERIFY(second.keepNow());
    QCOMPARE(SheetStorage(folder()).look(), secondSheet);
}

void SheetStorageTest::keepsAfterChangesAndAtOnceWhenAsked() {
    KeptTimesheet sheet;
    SheetKeeper keeper(folder(), [&] { return sheet; });
    QVERIFY(keeper.take());
    QCOMPARE(keeper.restore(), RestoredSheet{KeptTimesheet{}});
    keeper.keptAlready();
    // Unchanged, nothing is written.
    QVERIFY(keeper.keepNow());
    QVERIFY(!QFileInfo::exists(keeper.storage().path()));
    // A change is kept once the typing pauses.
    sheet.rows = {{"", "9:00", "17:00", "", ""}};
    keeper.changed();
    QTRY_COMPARE(SheetStorage(folder()).look(), sheet);
    // A change of the settings alone is kept too.
    sheet.settings = {{6, RoundingMode::Down}, "7:30", ""};
    keeper.changed();
    QTRY_COMPARE(SheetStorage(folder()).look(), sheet);
    // Asked, it keeps at once, and what it kept needs no keeping after.
    sheet.rows.push_back({"", "18:00", "19:00", "", "late"});
    keeper.changed();
    QVERIFY(keeper.keepNow());
    QCOMPARE(SheetStorage(folder()).look(), sheet);
    QVERIFY(QFile::remove(keeper.storage().path()));
    QVERIFY(keeper.keepNow());
    QVERIFY(!QFileInfo::exists(keeper.storage().path()));
}

void SheetStorageTest::saysWhenTheSheetCannotBeKept() {
    // A file where the folder should be: nothing can be written there.
    const QString blocked = file(QStringLiteral("data"));
    QVERIFY(WriteBytes(blocked, "not a folder"));
    KeptTimesheet sheet;
    SheetKeeper keeper(blocked, [&] { return sheet; });
    QSignalSpy failed(&keeper, &FileKeeper::keepingFailed);
    QVERIFY(keeper.take());
    sheet.rows = {{"", "9:00", "17:00", "", ""}};
    keeper.changed();
    QVERIFY(failed.wait());
    QVERIFY(!keeper.keepNow());
    QCOMPARE(FileBytes(blocked), QByteArray("not a folder"));
}

// A system that names no folder for the program's data leaves the sheet
// unkept, and nothing of it goes where the program was started from.
void SheetStorageTest::keepsNothingWithoutAFolder() {
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder()));
    KeptTimesheet sheet{{{"", "9:00", "17:00", "", ""}}, {{15, RoundingMode::Up}, "8h", ""}};
    SheetKeeper keeper(QString(), [&] { return sheet; });
    QVERIFY(keeper.take());
    QCOMPARE(keeper.restore(), RestoredSheet{KeptTimesheet{}});
    keeper.changed();
    const bool kept = keeper.keepNow();
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(!kept);
    QCOMPARE(keeper.storage().look(), KeptTimesheet{});
    QCOMPARE(FilesIn(folder()), QStringList());
}

QTEST_MAIN(SheetStorageTest)
#include "sheet_storage_test.moc"
