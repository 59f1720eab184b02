/*
 * Drives the calculator panel inside a real main window with typed keys, pasted text and mouse
 * clicks, then compares field texts, sign, colours, visibility, messages and beeps. Fields 0 to 2
 * hold the first set, 3 to 5 the second, 6 to 8 the result and 9 the constant. Every test works on
 * the window in shown_, which is built before and destroyed after it. Operation buttons empty the
 * fields they bring up, so tests mostly click the operation first and type its second operand
 * afterwards.
 */
#include "app/calculator/calculator_panel.h"
#include "app/common/window_opener.h"
#include "app/shell/main_window.h"
#include "app/widgets/text_box.h"
#include "app/widgets/twips.h"
#include "support/recording_message_sink.h"
#include "support/shown_main.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <memory>

using namespace hourvane;

namespace {

// Colours that tell the sign's three states apart; the offscreen platform's
// own palette paints window text and button text alike.
const QColor kWindowText(0x20, 0x30, 0x90);
const QColor kButtonText(0x10, 0x70, 0x20);
const QColor kRed(255, 0, 0);

// Command1..Command7 by their captions, and 0 for no operation chosen.
enum Button { NoButton = 0, Plus, Minus, Times, By, Equals, Clear, PassValue };

// Empty parts are kept, so "::" gives three empty strings and "3::" gives "3" and two empty ones.
// Typing an empty part leaves its field as it was.
QStringList Set(const char *hoursMinutesSeconds) {
    return QString::fromLatin1(hoursMinutesSeconds).split(QLatin1Char(':'));
}

// Messages are compared by their whole text, so a change of wording or capitals in the panel must
// be repeated here.
const QString kNoFractions = QStringLiteral("No Fractions There. Use Converter.");
const QString kNoNegatives = QStringLiteral("No Negative Values");
const QString kInExcess = QStringLiteral("In Excess Of 999 Hours");
const QString kBelowZero = QStringLiteral("That Would Yield A Negative Value");
const QString kByZero = QStringLiteral("You Cannot Divide By Zero");
const QString kTooLarge = QStringLiteral("Value Too Large");

} // namespace

// Qt Test runs the private slots as tests, apart from the reserved names: initTestCase() runs
// once, and init() and cleanup() run around each test and around each row of a data-driven one. A
// slot ending in _data fills the table for the slot of the same name without that ending.
class CalculatorPanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void calculatesThroughTheWindow_data();
    void calculatesThroughTheWindow();
    void refusalsClearOnlyAfterTheBoxHasClosed_data();
    void refusalsClearOnlyAfterTheBoxHasClosed();
    void negativeResultKeepsEveryField();
    void successKeepsInputsSoEqualsRepeats();
    void unchangedFieldsKeepTheirCursorAndUndo();
    void calculatesWithWhatAPastedFieldShows();
    void missingSignTurnsRedAndBeepsOnce();
    void invalidSetDrawsItsMessageWithoutASign();
    void signTakesItsThreeColours();
    void setButtonsShowAndEmptyTheSecondSet();
    void constantButtonsMoveAndEmptyTheConstant();
    void constantButtonsHideTheSecondSetButKeepIt();
    void sameButtonTwiceEmptiesItsFieldsAgain();
    void everySignAndCaptionFits();
    void operationButtonsKeepFirstSetAndResult();
    void clearEmptiesEverything();
    void passValueCopiesTheTextsAsShown();
    void passValueWithoutResultLeavesAllEmpty();

private:
    CalculatorPanel &panel() const { return *shown_->window().calculator(); }
    // Display(0) to Display(9) and Command1 to Command7, by their names.
    TextBox *field(int index) const {
        return panel().findChild<TextBox *>(QStringLiteral("Display(%1)").arg(index));
    }
    QPushButton *command(int number) const {
        return panel().findChild<QPushButton *>(QStringLiteral("Command%1").arg(number));
    }
    QStringList texts(int from, int count) const;
    QStringList result() const { return texts(6, 3); }
    bool type(int index, const QString &text);
    bool typeSet(int firstIndex, const QStringList &set);
    void click(int command);
    bool everythingEmpty() const;
    QColor signColour() const;

    // Replaced for each test and data row, so field texts, recorded messages and the beep count
    // start afresh. The helpers above dereference it and may run only between init() and
    // cleanup().
    std::unique_ptr<testing::ShownMain> shown_;
};

// Runs before the first init(), so every window is created with these colours already in place.
// Only two roles of the current palette are changed.
void CalculatorPanelTest::initTestCase() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText, kWindowText);
    palette.setColor(QPalette::ButtonText, kButtonText);
    QApplication::setPalette(palette);
}

void CalculatorPanelTest::init() {
    shown_ = std::make_unique<testing::ShownMain>();
}

// Without this, the next init() would build its new window while the old one still existed,
// because the assignment there releases the old window last.
void CalculatorPanelTest::cleanup() {
    shown_.reset();
}

QStringList CalculatorPanelTest::texts(int from, int count) const {
    QStringList shown;
    for (int i = from; i < from + count; ++i) {
        shown << field(i)->text();
    }
    return shown;
}

// Types as the user would; false when the field refused part of the text.
bool CalculatorPanelTest::type(int index, const QString &text) {
    TextBox *box = field(index);
    box->setFocus();
    // Moves the cursor to the end and drops any selection, so the keys add to the text instead of
    // replacing it. Typing ".5" into a field that holds "1" gives "1.5".
    box->end(false);
    QTest::keyClicks(box, text);
    // Only the end is compared, because the field may have held text before. With a limit of six
    // characters, typing "1234567" leaves "123456" and returns false; an empty text always passes.
    return box->text().endsWith(text);
}

// Stops at the first field that refuses its text, leaving the later fields untouched.
bool CalculatorPanelTest::typeSet(int firstIndex, const QStringList &set) {
    for (int i = 0; i < set.size(); ++i) {
        if (!type(firstIndex + i, set[i])) {
            return false;
        }
    }
    return true;
}

void CalculatorPanelTest::click(int command) {
    // The parameter hides the method of the same name, hence the "this->".
    QTest::mouseClick(this->command(command), Qt::LeftButton);
}

// Covers hidden fields too, since it reads texts and not visibility. Tests that care which fields
// are showing check that separately.
bool CalculatorPanelTest::everythingEmpty() const {
    return texts(0, 10) == QStringList(10, QString()) && panel().sign()->text().isEmpty();
}

QColor CalculatorPanelTest::signColour() const {
    return panel().sign()->palette().color(QPalette::WindowText);
}

// Each row gives either a result or a message. The empty message of a shows() row is what sends
// the test down its success branch, so a refuses() row must never have an empty one.
void CalculatorPanelTest::calculatesThroughTheWindow_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QStringList>("shown"); // the result, or empty on a message
    QTest::addColumn<QString>("message");

    const auto shows = [](const char *name, const char *first, Button button, const char *second,
                          const char *constant, const QStringList &shown) {
        // The button column is declared as int, and Qt Test wants the streamed type to match the
        // column, hence the conversion from the enum.
        QTest::newRow(name) << Set(first) << int{button} << Set(second)
                            << QString::fromLatin1(constant) << shown << QString();
    };
    const auto refuses = [](const char *name, const char *first, Button button, const char *second,
                            const char *constant, const QString &message) {
        QTest::newRow(name) << Set(first) << int{button} << Set(second)
                            << QString::fromLatin1(constant) << QStringList() << message;
    };

    // 45 + 30 seconds make 75, so 15 stay and one minute carries; 30 + 45 + 1 minutes make 76, so
    // 16 stay and one hour carries; 1 + 2 + 1 gives 4 hours.
    shows("1:30:45 + 2:45:30", "1:30:45", Plus, "2:45:30", "", {"4", "16", "15"});
    shows("1:0:30 + 0:0:30 carries", "1:0:30", Plus, "0:0:30", "", {"1", "1", "0"});
    shows("0:90:0 + 0:0:0", "0:90:0", Plus, "0:0:0", "", {"1", "30", "0"});
    shows("0:0:3600 + 0:0:0", "0:0:3600", Plus, "0:0:0", "", {"1", "0", "0"});
    shows("999:59:59 + 0:0:0", "999:59:59", Plus, "0:0:0", "", {"999", "59", "59"});
    shows("empty + empty", "::", Plus, "::", "", {"0", "0", "0"});
    refuses("500:0:0 + 500:0:0", "500:0:0", Plus, "500:0:0", "", kInExcess);
    // The seconds add up to 59.99999999, which is 60 when rounded to seven places. The carry then
    // runs through 59 minutes and 999 hours to reach 1000, so the ceiling has to be tested after
    // rounding and carrying.
    refuses("carried to 1000 hours", "999:59:59.99999", Plus, "0:0:9.99E-06", "", kInExcess);
    refuses("9E9 hours +", "9E9:0:0", Plus, "0:0:0", "", kInExcess);
    // 6E5 hours are 2.16E9 seconds, more than the 2147483647 that a signed 32-bit integer can
    // hold.
    refuses("6E5 hours + beyond 32 bits in seconds", "6E5:0:0", Plus, "0:0:0", "", kInExcess);
    refuses("1E400 seconds +", "0:0:1E400", Plus, "0:0:0", "", kInExcess);

    shows("2:0:0 - 0:30:0", "2:0:0", Minus, "0:30:0", "", {"1", "30", "0"});
    shows("equal sets -", "1:2:3", Minus, "1:2:3", "", {"0", "0", "0"});
    // 999 minutes are 16 hours and 39 minutes, which gives 1015:39:0. The 999 hour ceiling that
    // "+" keeps does not apply to "-".
    shows("999:999:0 - 0:0:0 has no ceiling", "999:999:0", Minus, "0:0:0", "", {"1015", "39", "0"});
    // Neither 10.3 nor 0.1 has an exact binary form, so this row would catch stray digits at the
    // end of the shown difference.
    shows("0:0:10.3 - 0:0:0.1", "0:0:10.3", Minus, "0:0:0.1", "", {"0", "0", "10.2"});
    shows("9E9 hours - shown in full", "9E9:0:0", Minus, "0:0:0", "", {"9000000000", "0", "0"});
    refuses("1E400 seconds -", "0:0:1E400", Minus, "0:0:0", "", kTooLarge);
    refuses("1E99 seconds -", "0:0:1E99", Minus, "0:0:0", "", kTooLarge);

    shows("0:0:90 x 2.5", "0:0:90", Times, "::", "2.5", {"0", "3", "45"});
    shows("x empty constant", "0:0:90", Times, "::", "", {"0", "0", "0"});
    // Minus 1800 seconds are shown as -1 hour plus 30 minutes: the hours are rounded down, and
    // minutes and seconds stay positive.
    shows("0:30:0 x -1", "0:30:0", Times, "::", "-1", {"-1", "30", "0"});
    // In floating point, zero times a negative number is negative zero, which could be printed as
    // "-0". The next two rows and the last division row guard the same case.
    shows("0:0:0 x -5 shows no negative zero", "0:0:0", Times, "::", "-5", {"0", "0", "0"});
    shows("0:0:0 x -1 shows no negative zero", "0:0:0", Times, "::", "-1", {"0", "0", "0"});
    shows("1:0:0 x -0 shows no negative zero", "1:0:0", Times, "::", "-0", {"0", "0", "0"});
    // 3600 x 70.1 is 252360 seconds, that is 70 hours and 6 minutes. The product may land a hair
    // below that in binary, and must not then show as 5 minutes and 60 seconds.
    shows("1:0:0 x 70.1 carries the seconds", "1:0:0", Times, "::", "70.1", {"70", "6", "0"});
    // 36.3 x 12000 is 435600 seconds, exactly 121 hours, so a rounded-up second has to carry
    // through the minutes into the hours.
    shows("0:0:36.3 x 12000 carries into hours", "0:0:36.3", Times, "::", "12000",
          {"121", "0", "0"});
    refuses("500:0:0 x 2", "500:0:0", Times, "::", "2", kInExcess);
    // 1E400 is beyond the range of a double. Taken as infinity, it puts one second over the
    // ceiling, but zero times infinity is not a number, and the huge negative product lies below
    // the ceiling, so the next two rows expect the other message.
    refuses("0:0:1 x 1E400", "0:0:1", Times, "::", "1E400", kInExcess);
    refuses("0:0:0 x 1E400", "0:0:0", Times, "::", "1E400", kTooLarge);
    refuses("0:0:1 x -1E300", "0:0:1", Times, "::", "-1E300", kTooLarge);

    shows("10:0:0 / 3", "10:0:0", By, "::", "3", {"3", "20", "0"});
    shows("1:0:0 / 0.5", "1:0:0", By, "::", "0.5", {"2", "0", "0"});
    // Fixes the precision of the shown seconds: a third is cut to seven decimal places.
    shows("0:0:1 / 3 to seven places", "0:0:1", By, "::", "3", {"0", "0", "0.3333333"});
    refuses("/ empty constant", "1:0:0", By, "::", "", kByZero);
    refuses("/ 0", "1:0:0", By, "::", "0", kByZero);
    refuses("/ 1E400", "1:0:0", By, "::", "1E400", kTooLarge);
    shows("0:0:0 / -2 shows no negative zero", "0:0:0", By, "::", "-2", {"0", "0", "0"});

    refuses("fraction in first hours +", "1.5:0:0", Plus, "0:0:0", "", kNoFractions);
    refuses("fraction in first minutes x", "0:1.5:0", Times, "::", "2", kNoFractions);
    refuses("fraction in second hours -", "1:0:0", Minus, "0.5:0:0", "", kNoFractions);
    refuses("fraction in second minutes +", "1:0:0", Plus, "0:1.5:0", "", kNoFractions);
    // The hidden second set is still checked although "x" does not calculate with it. A fraction
    // in its hours is refused, while the next row lets one in its minutes pass and gives 90 x 2 =
    // 180 seconds, or 3 minutes.
    refuses("fraction in hidden second hours x", "1:0:0", Times, "0.5:0:0", "2", kNoFractions);
    shows("fraction in hidden second minutes x", "0:0:90", Times, "0:1.5:0", "2", {"0", "3", "0"});
    refuses("negative first hours +", "-1:0:0", Plus, "0:0:0", "", kNoNegatives);
    refuses("negative second minutes -", "1:0:0", Minus, "0:-1:0", "", kNoNegatives);
    refuses("negative first seconds /", "1:0:-0.5", By, "::", "2", kNoNegatives);
    refuses("negative hidden second seconds x", "1:0:0", Times, "0:0:-1", "2", kNoNegatives);
    // The value is both negative and a fraction; the fraction message wins.
    refuses("negative fraction in hours", "-.5:0:0", Minus, "0:0:0", "", kNoFractions);
    refuses("invalid set without a sign", "1.5:0:0", NoButton, "0:0:0", "", kNoFractions);
}

// The second set of "X" and "/" is typed before the button hides it, so
// that "=" meets it in the hidden fields.
void CalculatorPanelTest::calculatesThroughTheWindow() {
    QFETCH(QStringList, first);
    QFETCH(int, button);
    QFETCH(QStringList, second);
    QFETCH(QString, constant);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);

    QVERIFY(typeSet(0, first));
    if (button == Times || button == By || button == NoButton) {
        QVERIFY(typeSet(3, second));
    }
    // NoButton is 0 and stands for no widget, so it must not reach click().
    if (button != NoButton) {
        click(button);
    }
    // "+" and "-" empty the second set when clicked, so it can only be typed afterwards. The
    // constant below follows its button for the same reason.
    if (button == Plus || button == Minus) {
        QVERIFY(typeSet(3, second));
    }
    if (button == Times || button == By) {
        QVERIFY(type(9, constant));
    }
    click(Equals);

    if (message.isEmpty()) {
        // value(0) gives a default message when the list is empty, so building the failure text is
        // harmless when nothing was shown.
        QVERIFY2(shown_->messages.messages.isEmpty(),
                 qPrintable(shown_->messages.messages.value(0).text));
        QCOMPARE(result(), shown);
        QCOMPARE(texts(0, 3), first);
        return;
    }
    // Comparing whole lists also fails when a second message follows the expected one.
    QCOMPARE(shown_->messages.messages, QList<Message>{Reminder(message.toUtf8().constData())});
    QVERIFY2(everythingEmpty(), qPrintable(texts(0, 10).join(QLatin1Char('|'))));
}

void CalculatorPanelTest::refusalsClearOnlyAfterTheBoxHasClosed_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("constant");
    QTest::newRow("fraction") << Set("1.5:2:3") << int{Plus} << QString();
    // 60 minutes carry into the 999 hours and make 1000, with the second set left empty.
    QTest::newRow("over 999 hours") << Set("999:60:0") << int{Plus} << QString();
    QTest::newRow("divide by zero") << Set("1:2:3") << int{By} << QStringLiteral("0");
    QTest::newRow("too large") << Set("1:2:1E99") << int{Minus} << QString();
}

void CalculatorPanelTest::refusalsClearOnlyAfterTheBoxHasClosed() {
    QFETCH(QStringList, first);
    QFETCH(int, button);
    QFETCH(QString, constant);
    // An earlier result, to see it go as well.
    QVERIFY(typeSet(0, Set("0:0:30")));
    click(Plus);
    QVERIFY(typeSet(3, Set("0:0:30")));
    click(Equals);
    QCOMPARE(result(), QStringList({"0", "1", "0"}));
    click(Clear);
    QVERIFY(typeSet(0, first));
    click(button);
    // The "+" and "-" rows have an empty constant, so nothing is typed into field 3 and the second
    // set stays empty.
    QVERIFY(type(button == By ? 9 : 3, constant));
    const QStringList before = texts(0, 10);

    QStringList whileShown;
    QString signWhileShown;
    // Reads the panel while the message is up, the one moment that tells clearing afterwards from
    // clearing beforehand. Once click() returns, both orders look the same.
    shown_->messages.whileShown = [&](const Message &) {
        whileShown = texts(0, 10);
        signWhileShown = panel().sign()->text();
    };
    click(Equals);

    QCOMPARE(shown_->messages.messages.size(), 1);
    QCOMPARE(whileShown, before);
    QVERIFY(!signWhileShown.isEmpty());
    QVERIFY(everythingEmpty());
    // The "/" row had hidden the second set and shown the constant, so a refusal must also restore
    // the starting layout and not just empty the texts.
    QVERIFY(field(3)->isVisible() && field(4)->isVisible() && field(5)->isVisible());
    QVERIFY(!field(9)->isVisible());
    QVERIFY(!panel().constantCaption()->isVisible());
}

// This refusal differs from the others: the inputs, the sign and the earlier result all stay, so
// the user can correct the set.
void CalculatorPanelTest::negativeResultKeepsEveryField() {
    QVERIFY(typeSet(0, Set("2:0:0")));
    click(Minus);
    QVERIFY(typeSet(3, Set("0:30:0")));
    click(Equals);
    QCOMPARE(result(), QStringList({"1", "30", "0"}));

    field(3)->clear();
    // The two empty parts type nothing, so minutes and seconds keep "30" and "0". The second set
    // becomes 3:30:0, more than the 2:0:0 it is taken from.
    QVERIFY(typeSet(3, Set("3::")));
    const QStringList before = texts(0, 10);
    click(Equals);
    QCOMPARE(shown_->messages.messages,
             QList<Message>{Reminder("That Would Yield A Negative Value")});
    QCOMPARE(texts(0, 10), before);
    QCOMPARE(result(), QStringList({"1", "30", "0"}));
    QCOMPARE(panel().sign()->text(), QStringLiteral("-"));
}

// 90 x 2.5 is 225 seconds, or 0:3:45. The second "=" must start again from the inputs; working on
// from the result would give 562.5 seconds.
void CalculatorPanelTest::successKeepsInputsSoEqualsRepeats() {
    QVERIFY(typeSet(0, Set("0:0:90")));
    click(Times);
    QVERIFY(type(9, QStringLiteral("2.5")));
    click(Equals);
    const QStringList after = texts(0, 10);
    QCOMPARE(result(), QStringList({"0", "3", "45"}));
    QCOMPARE(field(9)->text(), QStringLiteral("2.5"));
    QCOMPARE(panel().sign()->text(), QStringLiteral("x"));
    click(Equals);
    QCOMPARE(texts(0, 10), after);
    QVERIFY(shown_->messages.messages.isEmpty());
}

// Setting the text of a Qt line edit discards its undo history and moves its cursor, even when the
// text is the same. The panel therefore has to leave a field alone when its text would not change.
void CalculatorPanelTest::unchangedFieldsKeepTheirCursorAndUndo() {
    QVERIFY(typeSet(0, Set("1:30:45")));
    field(0)->setCursorPosition(0);
    click(Plus);
    QVERIFY(typeSet(3, Set("2:45:30")));
    click(Equals);
    QCOMPARE(result(), QStringList({"4", "16", "15"}));
    // Where the user left the cursor in a result, to copy from it.
    field(8)->setCursorPosition(2);
    click(Equals);
    QCOMPARE(field(8)->cursorPosition(), 2);
    click(Minus);
    QCOMPARE(field(8)->cursorPosition(), 2);
    QCOMPARE(field(0)->cursorPosition(), 0);
    QVERIFY(field(0)->isUndoAvailable());
}

// A tab pasted between two digits once showed as "2" and counted as 12.
void CalculatorPanelTest::calculatesWithWhatAPastedFieldShows() {
    QApplication::clipboard()->setText(QStringLiteral("1\t2"));
    field(0)->setFocus();
    field(0)->paste();
    QCOMPARE(field(0)->displayText(), QStringLiteral("12"));
    click(Plus);
    QApplication::clipboard()->setText(QStringLiteral("30\n45"));
    field(4)->setFocus();
    field(4)->paste();
    click(Equals);
    // The tab is dropped from "1\t2", while "30\n45" ends at the line break. The fields left empty
    // count as zero, so 12 hours and 30 minutes result.
    QCOMPARE(texts(0, 6), QStringList({"12", "", "", "", "30", ""}));
    QCOMPARE(result(), QStringList({"12", "30", "0"}));
}

void CalculatorPanelTest::missingSignTurnsRedAndBeepsOnce() {
    QVERIFY(typeSet(0, Set("1:2:3")));
    QVERIFY(typeSet(3, Set("4:5:6")));
    const QStringList before = texts(0, 10);
    click(Equals);
    QCOMPARE(panel().sign()->text(), QStringLiteral("?"));
    QCOMPARE(signColour(), kRed);
    QCOMPARE(shown_->messages.beeps, 1);
    QVERIFY(shown_->messages.messages.isEmpty());
    QCOMPARE(texts(0, 10), before);
    testing::SaveScreenshot(&shown_->window(), QStringLiteral("calculator-missing-sign"));

    // The sign already reads "?", so the second press adds neither a beep nor a message. The count
    // of 1 is still that of the first press.
    click(Equals);
    QCOMPARE(shown_->messages.beeps, 1);
    QVERIFY(shown_->messages.messages.isEmpty());
    QCOMPARE(panel().sign()->text(), QStringLiteral("?"));
    QCOMPARE(texts(0, 10), before);
}

void CalculatorPanelTest::invalidSetDrawsItsMessageWithoutASign() {
    QVERIFY(typeSet(0, Set("1:2:3")));
    click(Equals);
    QCOMPARE(panel().sign()->text(), QStringLiteral("?"));
    // The hours already hold "1", so this makes them "1.5".
    QVERIFY(type(0, QStringLiteral(".5")));
    // "?" runs no operation, yet the sets are still checked.
    click(Equals);
    QCOMPARE(shown_->messages.messages,
             QList<Message>{Reminder("No Fractions There. Use Converter.")});
    QVERIFY(everythingEmpty());
    // Still the beep of the first "="; the refusal itself shows a message and does not beep.
    QCOMPARE(shown_->messages.beeps, 1);
}

void CalculatorPanelTest::signTakesItsThreeColours() {
    QCOMPARE(signColour(), kWindowText);
    click(Plus);
    QCOMPARE(signColour(), kButtonText);
    click(Clear);
    click(Equals);
    QCOMPARE(signColour(), kRed);
    click(Clear);
    QCOMPARE(panel().sign()->text(), QString());
    // Clear empties the sign's text but leaves its colour. The red cannot be seen on an empty
    // label, and the next operation button sets the colour again.
    QCOMPARE(signColour(), kRed);
    click(By);
    QCOMPARE(panel().sign()->text(), QStringLiteral("/"));
    QCOMPARE(signColour(), kButtonText);
}

void CalculatorPanelTest::setButtonsShowAndEmptyTheSecondSet() {
    click(Times);
    QVERIFY(type(9, QStringLiteral("12")));
    click(Plus);
    QCOMPARE(panel().sign()->text(), QStringLiteral("+"));
    for (int i : {3, 4, 5}) {
        QVERIFY2(field(i)->isVisible(), qPrintable(field(i)->objectName()));
    }
    QCOMPARE(texts(3, 3), QStringList(3, QString()));
    QVERIFY(!field(9)->isVisible());
    QVERIFY(!panel().constantCaption()->isVisible());
    // "+" hides the constant without emptying it. Emptying is left to the buttons that bring the
    // constant up, or to Clear.
    QCOMPARE(field(9)->text(), QStringLiteral("12"));
    click(Minus);
    QCOMPARE(panel().sign()->text(), QStringLiteral("-"));
    QCOMPARE(field(4)->typingLimit(), 3);
    QCOMPARE(field(4)->toolTip(), QStringLiteral("Enter Another Set"));
}

void CalculatorPanelTest::constantButtonsMoveAndEmptyTheConstant() {
    // Taken before the first click, because "x" moves the field. Its top and height must survive
    // the move; only the left edge and the width are new.
    const QRect layout = field(9)->geometry();
    click(Times);
    QCOMPARE(panel().sign()->text(), QStringLiteral("x"));
    TextBox *constant = field(9);
    QVERIFY(constant->isVisible());
    QVERIFY(panel().constantCaption()->isVisible());
    QCOMPARE(panel().constantCaption()->text(), QStringLiteral("(Constant)"));
    QCOMPARE(constant->parentWidget()->objectName(), QStringLiteral("Frame1"));
    QCOMPARE(constant->geometry(),
             QRect(TwipsToPixels(725), layout.top(), TwipsToPixels(1075), layout.height()));
    QCOMPARE(constant->typingLimit(), 6);
    QCOMPARE(constant->toolTip(), QStringLiteral("Enter A Value To Be Multiplied With"));
    // The limit of six refuses the seventh digit, so type() has to report false here.
    QVERIFY(!type(9, QStringLiteral("1234567")));
    QCOMPARE(constant->text(), QStringLiteral("123456"));

    click(By);
    QCOMPARE(panel().sign()->text(), QStringLiteral("/"));
    // Changing from "x" to "/" empties the constant although the field stays on show.
    QCOMPARE(constant->text(), QString());
    QCOMPARE(constant->toolTip(), QStringLiteral("Enter A Value To Be Divided By"));
    QCOMPARE(constant->typingLimit(), 6);

    // Clear hides the constant but keeps what "/" gave it.
    click(Clear);
    QVERIFY(!constant->isVisible());
    QCOMPARE(constant->toolTip(), QStringLiteral("Enter A Value To Be Divided By"));
    QCOMPARE(constant->typingLimit(), 6);
    QCOMPARE(constant->geometry().left(), TwipsToPixels(725));
}

void CalculatorPanelTest::constantButtonsHideTheSecondSetButKeepIt() {
    click(Plus);
    QVERIFY(typeSet(3, Set("4:5:6")));
    click(Times);
    for (int i : {3, 4, 5}) {
        QVERIFY2(!field(i)->isVisible(), qPrintable(field(i)->objectName()));
    }
    // Hidden fields keep their texts, which is why the checks on "=" can still meet them. The
    // result below comes from the first set alone: 0:30:1.25 x 2 is 1:0:2.5.
    QCOMPARE(texts(3, 3), Set("4:5:6"));
    QVERIFY(type(9, QStringLiteral("2")));
    QVERIFY(typeSet(0, Set("0:30:1.25")));
    click(Equals);
    QCOMPARE(result(), QStringList({"1", "0", "2.5"}));
    QCOMPARE(texts(3, 3), Set("4:5:6"));
    testing::SaveScreenshot(&shown_->window(), QStringLiteral("calculator-constant"));
}

// Pressing the operation already chosen is not ignored: it empties the second operand as a first
// press would.
void CalculatorPanelTest::sameButtonTwiceEmptiesItsFieldsAgain() {
    click(Minus);
    QVERIFY(typeSet(3, Set("1:2:3")));
    click(Minus);
    QCOMPARE(texts(3, 3), QStringList(3, QString()));
    click(Times);
    QVERIFY(type(9, QStringLiteral("7")));
    click(Times);
    QCOMPARE(field(9)->text(), QString());
}

// The sign's label is a pixel lower than the serif line, descent included, so
// the sign is measured by its ink, placed as the label aligns it.
void CalculatorPanelTest::everySignAndCaptionFits() {
    const QLabel *sign = panel().sign();
    const QFontMetrics metrics(sign->font());
    for (int button : {Plus, Minus, Times, By, Equals}) {
        // The Equals turn stands for the "?" sign. Clear must come first, since "=" would
        // otherwise calculate with the "/" left by the turn before and not ask for a sign.
        if (button == Equals) {
            click(Clear);
        }
        click(button);
        // Rebuilds the rectangle in which the label lays out its text line, from its own alignment
        // and contents rectangle.
        const QRect line = QStyle::alignedRect(Qt::LeftToRight, sign->alignment(),
                                               metrics.size(0, sign->text()), sign->contentsRect());
        // The tight rectangle is measured from the baseline, so it has to be moved down by the
        // ascent, from the top of the line, to be in the label's coordinates.
        const QRect ink = metrics.tightBoundingRect(sign->text())
                              .translated(line.left(), line.top() + metrics.ascent());
        QVERIFY2(sign->contentsRect().contains(ink), qPrintable(sign->text()));
        QStringList misfits = testing::CaptionsThatDoNotFit(&shown_->window());
        // Leaves out the one label already measured by its ink. The colon and blank keep the
        // prefix from matching a longer name such as "Label20".
        misfits.removeIf([](const QString &misfit) { return misfit.startsWith("Label2: "); });
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral(", "))));
    }
    QCOMPARE(sign->text(), QStringLiteral("?"));
}

void CalculatorPanelTest::operationButtonsKeepFirstSetAndResult() {
    QVERIFY(typeSet(0, Set("1:30:45")));
    click(Plus);
    QVERIFY(typeSet(3, Set("2:45:30")));
    click(Equals);
    // Starts from "+" and comes back to it, so the first set and the old result are checked after
    // a change to each of the four operations.
    for (int button : {Minus, Times, By, Plus}) {
        click(button);
        QCOMPARE(texts(0, 3), Set("1:30:45"));
        QCOMPARE(result(), QStringList({"4", "16", "15"}));
    }
}

void CalculatorPanelTest::clearEmptiesEverything() {
    QVERIFY(typeSet(0, Set("1:2:3")));
    // Typed before "x" hides these fields, so Clear has to empty texts that are out of sight as
    // well.
    QVERIFY(typeSet(3, Set("4:5:6")));
    click(Times);
    QVERIFY(type(9, QStringLiteral("2")));
    click(Equals);
    QCOMPARE(result(), QStringList({"2", "4", "6"}));
    click(Clear);
    QVERIFY2(everythingEmpty(), qPrintable(texts(0, 10).join(QLatin1Char('|'))));
    for (int i : {3, 4, 5}) {
        QVERIFY2(field(i)->isVisible(), qPrintable(field(i)->objectName()));
    }
    QVERIFY(!field(9)->isVisible());
    QVERIFY(!panel().constantCaption()->isVisible());
    QVERIFY(shown_->messages.messages.isEmpty());
}

void CalculatorPanelTest::passValueCopiesTheTextsAsShown() {
    QVERIFY(typeSet(0, Set("999:999:0")));
    click(Minus);
    QVERIFY(typeSet(3, Set("0:0:0.5")));
    click(Equals);
    // 999:999:0 is 1015:39:0, and half a second less is 1015:38:59.5.
    QCOMPARE(result(), QStringList({"1015", "38", "59.5"}));

    click(PassValue);
    QCOMPARE(texts(0, 3), QStringList({"1015", "38", "59.5"}));
    // Fields 3 to 9: the second set, the result that was just copied, and the constant.
    QCOMPARE(texts(3, 7), QStringList(7, QString()));
    QCOMPARE(panel().sign()->text(), QString());
    QVERIFY(field(3)->isVisible() && !field(9)->isVisible());

    // The copied texts read back as the values shown.
    click(Minus);
    QVERIFY(typeSet(3, Set("0:0:0.25")));
    click(Equals);
    // Only a quarter of a second is taken off, so the copied 1015 hours and 59.5 seconds must have
    // been read back in full.
    QCOMPARE(result(), QStringList({"1015", "38", "59.25"}));
}

// The empty result is copied like any other, so it replaces the typed 1:2:3 with empty fields, and
// the sign goes too.
void CalculatorPanelTest::passValueWithoutResultLeavesAllEmpty() {
    QVERIFY(typeSet(0, Set("1:2:3")));
    click(Plus);
    click(PassValue);
    QVERIFY(everythingEmpty());
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(CalculatorPanelTest)
#include "calculator_panel_test.moc"
