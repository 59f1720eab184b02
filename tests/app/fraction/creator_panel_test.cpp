/*
 * Enters hours, minutes and seconds into the creator, which joins them into one decimal number of
 * the chosen unit, and checks the text of the result. convert() performs the user's steps and
 * fields() returns the inputs followed by the result, so an expected list is the typed inputs plus
 * one string. Refusals are recognised by the messages recorded in shown_ and by whether the fields
 * were emptied afterwards. Each test and data row works on a main window of its own, and two tests
 * also use the converter panel beside the creator to show that neither affects the other.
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

class CreatorPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void convertsTheTypedTime_data();
    void convertsTheTypedTime();
    void refusesAndClearsAfterTheBoxCloses_data();
    void refusesAndClearsAfterTheBoxCloses();
    void clearEmptiesTheFieldsAndKeepsTheUnit();
    void optionsExcludeEachOtherWithinTheirFrameOnly();
    void hidingTheFractionSectionChangesNothing();

private:
    // Valid only while shown_ holds a window, from init() to the end of cleanup().
    CreatorPanel &panel() const { return *shown_->window().creator(); }
    QRadioButton *option(const QString &unit) const;
    QStringList fields() const;
    void convert(const QStringList &inputs, const QString &unit);
    void selectNoUnit();

    // Owns the main window and the message record, so replacing it discards both together.
    std::unique_ptr<testing::ShownMain> shown_;
};

void CreatorPanelTest::init() {
    shown_ = std::make_unique<testing::ShownMain>();
}

void CreatorPanelTest::cleanup() {
    shown_.reset();
}

// An unknown name yields nullptr just as an empty one does, so a misspelt unit in a row would
// click nothing and leave the earlier choice in force.
QRadioButton *CreatorPanelTest::option(const QString &unit) const {
    if (unit == QLatin1String("hours")) {
        return panel().hoursOption();
    }
    if (unit == QLatin1String("minutes")) {
        return panel().minutesOption();
    }
    if (unit == QLatin1String("seconds")) {
        return panel().secondsOption();
    }
    return nullptr;
}

QStringList CreatorPanelTest::fields() const {
    // The result comes last, which lets tests write the expected list as inputs + result.
    return testing::TextsOf({panel().hoursField(), panel().minutesField(), panel().secondsField(),
                             panel().resultField()});
}

// Types hours, minutes and seconds, clicks the unit's option (none for an
// empty unit) and clicks Convert.
void CreatorPanelTest::convert(const QStringList &inputs, const QString &unit) {
    // inputs must hold three entries, since at() does not allow an index past the end; an unused
    // field is passed as an empty string. The fields should be empty beforehand.
    testing::TypeInto(panel().hoursField(), inputs.at(0));
    testing::TypeInto(panel().minutesField(), inputs.at(1));
    testing::TypeInto(panel().secondsField(), inputs.at(2));
    if (QRadioButton *chosen = option(unit)) {
        QTest::mouseClick(chosen, Qt::LeftButton);
    }
    QTest::mouseClick(panel().convertButton(), Qt::LeftButton);
}

// The user cannot unselect an option; the program can, as at start.
void CreatorPanelTest::selectNoUnit() {
    for (QRadioButton *unit :
         {panel().hoursOption(), panel().minutesOption(), panel().secondsOption()}) {
        // Without this, setChecked(false) has no effect on the option that is checked, because Qt
        // keeps one button of an exclusive group selected.
        unit->setAutoExclusive(false);
        unit->setChecked(false);
        unit->setAutoExclusive(true);
    }
}

void CreatorPanelTest::convertsTheTypedTime_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("result");
    const auto row = [](QStringList inputs, const char *unit, const char *result) {
        QTest::addRow("%s h %s min %s s in %s", qPrintable(inputs.at(0)), qPrintable(inputs.at(1)),
                      qPrintable(inputs.at(2)), unit)
            << inputs << QString::fromLatin1(unit) << QString::fromLatin1(result);
    };
    // Three empty fields add up to zero and are no reason for a refusal.
    row({"", "", ""}, "minutes", "0");
    // Only the 1 before the colon is read, so the result is 1 hour.
    row({"1:3", "", ""}, "hours", "1");
    row({"1", "30", "0"}, "minutes", "90");
    // Minutes above 59 are accepted: 90 * 60 is 5400, with the empty seconds counted as zero.
    row({"0", "90", ""}, "seconds", "5400");
    // 2 + 15 / 60 + 30 / 3600 is 2.2583333..., shown with nine decimals.
    row({"2", "15", "30"}, "hours", "2.258333333");
    // The reverse of the converter's row for 12.345 hours.
    row({"12", "20", "42"}, "hours", "12.345");
    row({"0", "0", "1"}, "minutes", "0.016666667");
    // 0.01 / 3600 is 0.0000027777..., which becomes 0.000002778 at nine decimals and is shown with
    // an exponent.
    row({"0", "0", "0.01"}, "hours", "2.778E-06");
    row({"0", "0", "59.5"}, "minutes", "0.991666667");
    // 999 + 999 / 60 + 99999999 / 3600 is 999 + 16.65 + 27777.7775. The converter's limit of 999
    // hours does not apply here.
    row({"999", "999", "99999999"}, "hours", "28793.4275");
    row({"999", "999", "99999999"}, "minutes", "1727605.65");
    // 3596400 + 59940 + 99999999, all in seconds, and shown in full without an exponent.
    row({"999", "999", "99999999"}, "seconds", "103656339");
    // An exponent is understood in the input, while the result is written out in digits.
    row({"1E9", "", ""}, "hours", "1000000000");
    // 13 characters, two more than Text8 takes by typing.
    row({"999", "0", "0.1"}, "hours", "999.000027778");
}

void CreatorPanelTest::convertsTheTypedTime() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, unit);
    QFETCH(QString, result);
    convert(inputs, unit);
    // Checked first so that a refused row reports the message it drew instead of a mere difference
    // in the fields.
    QVERIFY2(shown_->messages.messages.isEmpty(),
             qPrintable(inputs.join(QLatin1Char(' ')) + QStringLiteral(" drew ") +
                        shown_->messages.messages.value(0).text));
    QCOMPARE(fields(), inputs + QStringList({result}));
    QVERIFY(option(unit)->isChecked());
}

void CreatorPanelTest::refusesAndClearsAfterTheBoxCloses_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("clears");
    const auto row = [](QStringList inputs, const char *unit, const char *message, bool clears) {
        QTest::addRow("%s h %s min %s s in %s", qPrintable(inputs.at(0)), qPrintable(inputs.at(1)),
                      qPrintable(inputs.at(2)), unit[0] == '\0' ? "no unit" : unit)
            << inputs << QString::fromLatin1(unit) << QString::fromLatin1(message) << clears;
    };
    // The unit is tested before the sign and the fractions.
    row({"-1", "", ""}, "", "Select Hours Or Minutes Or Seconds", false);
    row({"1.5", "", ""}, "", "Select Hours Or Minutes Or Seconds", false);
    row({"", "", "1E400"}, "", "Select Hours Or Minutes Or Seconds", false);
    row({"-1", "", ""}, "hours", "No Negative Values", true);
    row({"", "", "-1"}, "seconds", "No Negative Values", true);
    // Has both a fraction and a negative value; the message shows that the sign of every field is
    // tested before any fraction is refused.
    row({"1.5", "", "-1"}, "minutes", "No Negative Values", true);
    // Whole numbers are required of hours and minutes only; seconds may have a fraction, as the
    // accepted row with 59.5 shows.
    row({"1.5", "", ""}, "hours", "No Fractions Here", true);
    row({"", "0.5", ""}, "minutes", "No Fractions Here", true);
    // Beyond the range of a double.
    row({"", "", "1E400"}, "seconds", "Value Too Large", true);
    row({"", "", "1E400"}, "hours", "Value Too Large", true);
}

void CreatorPanelTest::refusesAndClearsAfterTheBoxCloses() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    QFETCH(bool, clears);
    // The result of an earlier conversion beside the inputs.
    convert({"1", "30", "0"}, QStringLiteral("hours"));
    QCOMPARE(fields(), QStringList({"1", "30", "0", "1.5"}));
    for (TextBox *input : {panel().hoursField(), panel().minutesField(), panel().secondsField()}) {
        // Typing adds to existing text, so the inputs are emptied by hand. The Clear button would
        // also remove the result that the test needs.
        input->clear();
    }
    if (unit.isEmpty()) {
        // Undoes the choice of hours made by the first conversion; the rows without a unit would
        // otherwise not be refused for it.
        selectNoUnit();
    }
    const QStringList before = inputs + QStringList({"1.5"});
    QStringList whileShown;
    // The lambda writes to a local variable, so it must not be called once this function has
    // returned; cleanup() then destroys its holder.
    shown_->messages.whileShown = [&](const Message &) { whileShown = fields(); };

    convert(inputs, unit);

    QCOMPARE(shown_->messages.messages, QList<Message>({Reminder(message.toUtf8().constData())}));
    // The inputs and the old result must still be there while the message is up; an empty
    // whileShown would mean that no message came.
    QCOMPARE(whileShown, before);
    // A clearing refusal empties the result as well as the three inputs.
    QCOMPARE(fields(), clears ? QStringList({"", "", "", ""}) : before);
    if (QRadioButton *chosen = option(unit)) {
        QVERIFY2(chosen->isChecked(), "the unit survives the refusal");
    }
}

void CreatorPanelTest::clearEmptiesTheFieldsAndKeepsTheUnit() {
    convert({"1", "30", "0"}, QStringLiteral("seconds"));
    QCOMPARE(fields(), QStringList({"1", "30", "0", "5400"}));
    QTest::mouseClick(panel().clearButton(), Qt::LeftButton);
    QCOMPARE(fields(), QStringList({"", "", "", ""}));
    QVERIFY(panel().secondsOption()->isChecked());
    QVERIFY(shown_->messages.messages.isEmpty());

    // The next time converts in the unit kept.
    testing::TypeInto(panel().minutesField(), QStringLiteral("2"));
    QTest::mouseClick(panel().convertButton(), Qt::LeftButton);
    // 2 minutes are 120 seconds in the unit kept; in minutes the result would be 2. The fields
    // left empty count as zero and stay empty.
    QCOMPARE(fields(), QStringList({"", "2", "", "120"}));
}

void CreatorPanelTest::optionsExcludeEachOtherWithinTheirFrameOnly() {
    const ConverterPanel &converter = *shown_->window().converter();
    QTest::mouseClick(converter.hoursOption(), Qt::LeftButton);
    // Selects each option in turn and compares all three by pointer, so exactly the clicked one
    // may be checked after each click.
    for (QRadioButton *chosen :
         {panel().hoursOption(), panel().minutesOption(), panel().secondsOption()}) {
        QTest::mouseClick(chosen, Qt::LeftButton);
        for (const QRadioButton *other :
             {panel().hoursOption(), panel().minutesOption(), panel().secondsOption()}) {
            QCOMPARE(other->isChecked(), other == chosen);
        }
        QVERIFY2(converter.hoursOption()->isChecked(), "the converter's unit is its own");
    }
}

void CreatorPanelTest::hidingTheFractionSectionChangesNothing() {
    // 0.1 / 3600 is 0.0000277..., so the result is among the longest the field must keep.
    convert({"999", "0", "0.1"}, QStringLiteral("hours"));
    const QStringList shownFields = fields();
    QCOMPARE(shownFields, QStringList({"999", "0", "0.1", "999.000027778"}));
    // Both tools with results, for review.
    ConverterPanel &converter = *shown_->window().converter();
    testing::TypeInto(converter.decimalField(), QStringLiteral("0.99999999"));
    QTest::mouseClick(converter.hoursOption(), Qt::LeftButton);
    QTest::mouseClick(converter.convertButton(), Qt::LeftButton);
    testing::SaveScreenshot(&shown_->window(), QStringLiteral("fraction-results"));

    QAction *hide = shown_->window().hideFractionItem();
    // The first of two triggers of the same action; the texts must be equal after both.
    hide->trigger();
    QCOMPARE(fields(), shownFields);
    QVERIFY(panel().hoursOption()->isChecked());
    hide->trigger();
    QCOMPARE(fields(), shownFields);
    QVERIFY(panel().hoursOption()->isChecked());
    QVERIFY(!panel().minutesOption()->isChecked() && !panel().secondsOption()->isChecked());
    // The converter's result must have lasted through both triggers too, although only the
    // creator's fields are compared after each.
    QCOMPARE(converter.resultSeconds()->text(), QStringLiteral("59.999964"));
}

QTEST_MAIN(CreatorPanelTest)
#include "creator_panel_test.moc"
