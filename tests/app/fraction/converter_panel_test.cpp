/*
 * Feeds text and mouse clicks to the converter, which splits a decimal number of hours or minutes
 * into hours, minutes and seconds, and compares what its fields then show. The tests go through
 * convert() to act and fields() to read back, while the messages recorded in shown_ tell a refusal
 * from a result. Typing adds to what a field already holds, so a second conversion in the same
 * window needs the value field emptied first. Expected results are exact strings, so number
 * formatting is tested along with the arithmetic.
 */
#include "app/fraction/converter_panel.h"
#include "app/fraction/creator_panel.h"
#include "app/widgets/text_box.h"
#include "support/shown_main.h"
#include "support/window_checks.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace hourvane;

// Qt Test runs the private slots as tests and calls a slot ending in _data first to build the rows
// for the slot of the same name. Helpers stay outside the slots section so that they are not run
// as tests.
class ConverterPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so no row sees the fields,
    // unit or messages of another.
    void init();
    void cleanup();

    void convertsTheTypedValue_data();
    void convertsTheTypedValue();
    void refusesAndClearsAfterTheBoxCloses_data();
    void refusesAndClearsAfterTheBoxCloses();
    void keepsValueAndOldResultsWithoutAUnit();
    void clearEmptiesTheFieldsAndKeepsTheUnit();
    void optionsExcludeEachOtherWithinTheirFrameOnly();
    void hidingTheFractionSectionChangesNothing();

private:
    // Dereferences shown_, so it may be used only between init() and cleanup().
    ConverterPanel &panel() const { return *shown_->window().converter(); }
    QRadioButton *option(const QString &unit) const;
    QStringList fields() const;
    void convert(const QString &text, const QString &unit);
    void selectNoUnit();

    std::unique_ptr<testing::ShownMain> shown_;
};

void ConverterPanelTest::init() {
    shown_ = std::make_unique<testing::ShownMain>();
}

void ConverterPanelTest::cleanup() {
    // Destroys the window here rather than in the next init(), where make_unique would build the
    // new one while the old still existed.
    shown_.reset();
}

// Gives nullptr for an empty or unknown unit. convert() then clicks no option, but
// convertsTheTypedValue() dereferences the result, so its rows must name hours or minutes.
QRadioButton *ConverterPanelTest::option(const QString &unit) const {
    if (unit == QLatin1String("hours")) {
        return panel().hoursOption();
    }
    if (unit == QLatin1String("minutes")) {
        return panel().minutesOption();
    }
    return nullptr;
}

QStringList ConverterPanelTest::fields() const {
    // The order is the value, then hours, minutes and seconds; the expected lists in all tests
    // depend on it.
    return testing::TextsOf({panel().decimalField(), panel().resultHours(), panel().resultMinutes(),
                             panel().resultSeconds()});
}

// Types the value, clicks the unit's option (none for an empty unit) and
// clicks Convert.
void ConverterPanelTest::convert(const QString &text, const QString &unit) {
    testing::TypeInto(panel().decimalField(), text);
    if (QRadioButton *chosen = option(unit)) {
        QTest::mouseClick(chosen, Qt::LeftButton);
    }
    QTest::mouseClick(panel().convertButton(), Qt::LeftButton);
}

// The user cannot unselect an option; the program can, as at start.
void ConverterPanelTest::selectNoUnit() {
    for (QRadioButton *unit : {panel().hoursOption(), panel().minutesOption()}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the change and then restored for later clicks.
        unit->setAutoExclusive(false);
        unit->setChecked(false);
        unit->setAutoExclusive(true);
    }
}

void ConverterPanelTest::convertsTheTypedValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("results");
    const auto row = [](const char *text, const char *unit, QStringList results) {
        QTest::addRow("%s %s", text, unit)
            << QString::fromLatin1(text) << QString::fromLatin1(unit) << results;
    };
    // An empty value counts as zero and gives three zeros, not three empty fields.
    row("", "hours", {"0", "0", "0"});
    // Reading stops at the colon: the value is 1 minute, and the 30 is ignored without a message.
    row("1:30", "minutes", {"0", "1", "0"});
    // 0.345 h is 20.7 min, and the 0.7 min left over is 42 s.
    row("12.345", "hours", {"12", "20", "42"});
    row("59.99", "minutes", {"0", "59", "59.4"});
    row("60", "minutes", {"1", "0", "0"});
    row("61", "minutes", {"1", "1", "0"});
    row("1.15", "hours", {"1", "9", "0"});
    // Seconds a hair below 60 that round to 60 advance the minute.
    row("70.1", "hours", {"70", "6", "0"});
    row("2.05", "hours", {"2", "3", "0"});
    // 0.99 h is 59.4 min, and 0.4 min is 24 s. This lies just under the limit; 1000 hours is
    // refused.
    row("999.99", "hours", {"999", "59", "24"});
    // 999 hours take 59940 of the minutes; 59.99 remain, which are 59 min and 59.4 s.
    row("59999.99", "minutes", {"999", "59", "59.4"});
    // The excess of 0.00000001 h is 0.000036 s, shown with an exponent.
    row("1.00000001", "hours", {"1", "0", "3.6E-05"});
    // 9 characters of seconds, one more than Text4 takes by typing.
    row("0.99999999", "hours", {"0", "59", "59.999964"});
}

void ConverterPanelTest::convertsTheTypedValue() {
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QStringList, results);
    convert(text, unit);
    // The messages are checked before the fields so that an unexpected refusal is reported by its
    // text. value(0) yields an empty message when the list is empty, so the description can be
    // built even if the check passes.
    QVERIFY2(shown_->messages.messages.isEmpty(),
             qPrintable(text + QStringLiteral(" drew ") + shown_->messages.messages.value(0).text));
    // The typed text must stay as it was entered, "1:30" included.
    QCOMPARE(fields(), QStringList({text}) + results);
    QVERIFY(option(unit)->isChecked());
}

void ConverterPanelTest::refusesAndClearsAfterTheBoxCloses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("clears");
    const auto row = [](const char *text, const char *unit, const char *message, bool clears) {
        QTest::addRow("%s %s", text, unit[0] == '\0' ? "no unit" : unit)
            << QString::fromLatin1(text) << QString::fromLatin1(unit)
            << QString::fromLatin1(message) << clears;
    };
    // The sign is tested before the unit.
    row("-1", "", "No Negative Values", true);
    row("-1", "hours", "No Negative Values", true);
    row("-1", "minutes", "No Negative Values", true);
    // A missing unit is the one refusal that leaves the fields alone, so the user can pick a unit
    // and convert the same value.
    row("5", "", "Select Hours Or Minutes", false);
    row("1E400", "", "Select Hours Or Minutes", false);
    row("1000", "hours", "In Excess Of 999 Hours", true);
    // 60000 / 60 is 1000 hours, the same limit as in the row above, reached through minutes.
    row("60000", "minutes", "In Excess Of 999 Hours", true);
    row("1E+20", "hours", "In Excess Of 999 Hours", true);
    // Beyond the range of a double, and 3600 times the value overflows.
    row("1E400", "hours", "In Excess Of 999 Hours", true);
    row("1E305", "hours", "In Excess Of 999 Hours", true);
}

void ConverterPanelTest::refusesAndClearsAfterTheBoxCloses() {
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    QFETCH(bool, clears);
    // Results of an earlier conversion beside the value.
    convert(QStringLiteral("1.5"), QStringLiteral("hours"));
    QCOMPARE(fields(), QStringList({"1.5", "1", "30", "0"}));
    // Only the value is emptied. The old results stay, to show whether the refusal clears them
    // too.
    panel().decimalField()->clear();
    if (unit.isEmpty()) {
        // The first conversion left hours selected, so an empty unit would otherwise convert in
        // hours.
        selectNoUnit();
    }
    const QStringList before = QStringList({text, "1", "30", "0"});
    QStringList whileShown;
    shown_->messages.whileShown = [&](const Message &) { whileShown = fields(); };

    convert(text, unit);

    QCOMPARE(shown_->messages.messages, QList<Message>({Reminder(message.toUtf8().constData())}));
    // Equal lists prove that the fields still held their texts while the message was up, so any
    // clearing comes after it. Had the hook not run, whileShown would be empty and the comparison
    // would fail.
    QCOMPARE(whileShown, before);
    QCOMPARE(fields(), clears ? QStringList({"", "", "", ""}) : before);
    if (QRadioButton *chosen = option(unit)) {
        QVERIFY2(chosen->isChecked(), "the unit survives the refusal");
    }
}

void ConverterPanelTest::keepsValueAndOldResultsWithoutAUnit() {
    convert(QStringLiteral("1.5"), QStringLiteral("hours"));
    QCOMPARE(fields(), QStringList({"1.5", "1", "30", "0"}));
    selectNoUnit();
    // The field is not emptied first, so the 5 lands behind the 1.5 and makes 1.55.
    testing::TypeInto(panel().decimalField(), QStringLiteral("5"));

    QTest::mouseClick(panel().convertButton(), Qt::LeftButton);

    QCOMPARE(shown_->messages.messages, QList<Message>({Reminder("Select Hours Or Minutes")}));
    QCOMPARE(fields(), QStringList({"1.55", "1", "30", "0"}));
}

void ConverterPanelTest::clearEmptiesTheFieldsAndKeepsTheUnit() {
    convert(QStringLiteral("90"), QStringLiteral("minutes"));
    QCOMPARE(fields(), QStringList({"90", "1", "30", "0"}));
    QTest::mouseClick(panel().clearButton(), Qt::LeftButton);
    QCOMPARE(fields(), QStringList({"", "", "", ""}));
    QVERIFY(panel().minutesOption()->isChecked());
    QVERIFY(!panel().hoursOption()->isChecked());
    QVERIFY(shown_->messages.messages.isEmpty());

    // The next value converts in the unit kept.
    testing::TypeInto(panel().decimalField(), QStringLiteral("45.5"));
    QTest::mouseClick(panel().convertButton(), Qt::LeftButton);
    // No option was clicked again: 45.5 in minutes gives 0, 45, 30, whereas in hours it would give
    // 45, 30, 0.
    QCOMPARE(fields(), QStringList({"45.5", "0", "45", "30"}));
}

void ConverterPanelTest::optionsExcludeEachOtherWithinTheirFrameOnly() {
    const CreatorPanel &creator = *shown_->window().creator();
    // A choice is made in the other panel first, so that the clicks below would expose a group
    // shared by both panels.
    QTest::mouseClick(creator.secondsOption(), Qt::LeftButton);
    QTest::mouseClick(panel().hoursOption(), Qt::LeftButton);
    QVERIFY(panel().hoursOption()->isChecked());
    QTest::mouseClick(panel().minutesOption(), Qt::LeftButton);
    QVERIFY(panel().minutesOption()->isChecked());
    QVERIFY(!panel().hoursOption()->isChecked());
    QVERIFY2(creator.secondsOption()->isChecked(), "the creator's unit is its own");
    // The reverse direction: a click in the creator must not disturb the converter's choice.
    QTest::mouseClick(creator.hoursOption(), Qt::LeftButton);
    QVERIFY(panel().minutesOption()->isChecked());
}

void ConverterPanelTest::hidingTheFractionSectionChangesNothing() {
    convert(QStringLiteral("12.345"), QStringLiteral("hours"));
    const QStringList shownFields = fields();
    QCOMPARE(shownFields, QStringList({"12.345", "12", "20", "42"}));
    testing::SaveScreenshot(&shown_->window(), QStringLiteral("fraction-converter-results"));

    QAction *hide = shown_->window().hideFractionItem();
    // The action is triggered twice, and fields and unit are compared after each, so a loss in
    // either step is caught.
    hide->trigger();
    QCOMPARE(fields(), shownFields);
    QVERIFY(panel().hoursOption()->isChecked());
    hide->trigger();
    QCOMPARE(fields(), shownFields);
    QVERIFY(panel().hoursOption()->isChecked());
    QVERIFY(!panel().minutesOption()->isChecked());
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ConverterPanelTest)
#include "converter_panel_test.moc"
