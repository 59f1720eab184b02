/*
 * Runs the real main window and checks its layout, keyboard handling, section hiding, menus and
 * window lifetime. A fresh window and window opener are set up before every test, and the tests
 * reach the controls through the panels' accessors or by object name, such as "Display(0)". The
 * layout, pasting, entry and focus-drawing checks are handed to shared helpers in the testing
 * namespace. Many tests lean on the state a new window starts in, with the focus in the first
 * hours field and the fraction section shown.
 */
#include "app/calculator/calculator_panel.h"
#include "app/common/window_opener.h"
#include "app/fraction/converter_panel.h"
#include "app/fraction/creator_panel.h"
#include "app/shell/main_window.h"
#include "app/widgets/text_box.h"
#include "app/widgets/twips.h"
#include "app/widgets/window_frame.h"
#include "support/recording_message_sink.h"
#include "support/window_checks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace hourvane;

namespace {

// A stand-in secondary window for the open operation.
class ProbeWindow : public QWidget {};

// How much darker the control looks with its caption, in the font given,
// than without it: the ink of its text, summed over its pixels.
qint64 CaptionInk(QWidget *control, const QFont &font) {
    // The font and caption are kept first and put back after both grabs, so the control leaves as
    // it came. The caption goes through the "text" property, which lets one function serve labels,
    // buttons, option buttons and fields alike.
    const QFont kept = control->font();
    const QVariant caption = control->property("text");
    control->setFont(font);
    const QImage written = control->grab().toImage();
    // The blank picture is taken in the same font and state, so borders, background and an
    // option's circle are the same in both and cancel out in the subtraction.
    control->setProperty("text", QString());
    const QImage blank = control->grab().toImage();
    control->setProperty("text", caption);
    control->setFont(kept);
    qint64 ink = 0;
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            // Only pixels that the text made darker count. A pixel that goes from grey 240 to 100
            // adds 140, while one that became lighter adds 0 instead of taking ink away.
            ink += std::max(0, qGray(blank.pixel(x, y)) - qGray(written.pixel(x, y)));
        }
    }
    return ink;
}

} // namespace

// Qt Test runs the private slots as tests, except that init() and cleanup() run around each of
// them, once for every data row, and a slot ending in _data supplies the rows for its namesake.
// tabWalk() is an ordinary private method so that it isn't run as a test.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithEveryFieldEmptyAndFocusInFirstHours();
    void placesEveryControlAtItsTwips_data();
    void placesEveryControlAtItsTwips();
    void fitsEveryCaptionInItsControl();
    void keepsFieldPropertiesOfTheLayout();
    void drawsBoldCaptionsBold_data();
    void drawsBoldCaptionsBold();
    void lockedFieldsShowTheKeyboardFocus_data();
    void lockedFieldsShowTheKeyboardFocus();
    void pastingKeepsWholeCharactersInEveryLimitedField();
    void controlCharactersNeverReachAField_data();
    void controlCharactersNeverReachAField();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void tabsThroughTheControlsInOrder();
    void hidingTheFractionSectionNarrowsAndSkipsItsControls();
    void hidingKeepsTheValuesOfTheSection();
    void hidingTakesTheFocusOutOfTheSection_data();
    void hidingTakesTheFocusOutOfTheSection();
    void menusCarryTheirAccessKeys();
    void escapeInAMenuGivesTheKeyboardBack_data();
    void escapeInAMenuGivesTheKeyboardBack();
    void altAloneLeavesTheKeyboardInTheWindow();
    void programTextIsShownWholeButTypingIsLimited();
    void openingASecondaryWindowTwiceGivesOne();
    void exitClosesEveryWindow();
    void closingMainLeavesSecondaryWindowsWorking();

private:
    QStringList tabWalk(int steps);

    testing::RecordingMessageSink messages_;
    // Held by pointer so that init() can replace it with a new opener for each test.
    std::unique_ptr<WindowOpener> windows_;
    // A QPointer because the window deletes itself when closed. It turns null at that moment,
    // which lets tests check that the window is gone and lets cleanup() delete it without knowing
    // whether that has happened.
    QPointer<MainWindow> main_;
    // Stays false once a window has failed to become active, so the wait for activation runs out
    // once and isn't repeated before each later test.
    bool canActivate_ = true;
};

void MainWindowTest::init() {
    messages_.clear();
    // The opener is made before the main window, which is given it. The assignment also destroys
    // the previous test's opener, by which time cleanup() has already removed the window that used
    // it.
    windows_ = std::make_unique<WindowOpener>();
    main_ = new MainWindow({messages_, *windows_});
    // Makes close() delete the window as well. The exit and close tests rely on this when they
    // expect main_ to become null.
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    // Keyboard tests need the window active; on an X server without a window
    // manager it never becomes so, and only the layout tests run there.
    QApplication::setActiveWindow(main_);
    if (canActivate_) {
        canActivate_ = QTest::qWaitForWindowActive(main_);
    }
}

// Closing only posts the deletion of a window set to delete on close, so the short wait lets the
// event loop carry it out. The delete afterwards covers a main window that is still alive; when it
// has already gone, main_ is null and the delete does nothing.
void MainWindowTest::cleanup() {
    QApplication::closeAllWindows();
    QTest::qWait(0);
    delete main_;
}

void MainWindowTest::startsWithEveryFieldEmptyAndFocusInFirstHours() {
    testing::SaveScreenshot(main_, QStringLiteral("main"));
    QCOMPARE(main_->windowTitle(), QStringLiteral("Hourvane v2"));
    QCOMPARE(main_->centralWidget()->size(), QSize(653, 265));
    QVERIFY(!main_->hideFractionItem()->isChecked());
    for (TextBox *box : main_->findChildren<TextBox *>()) {
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    }
    for (QRadioButton *option : main_->findChildren<QRadioButton *>()) {
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    }
    const CalculatorPanel &calculator = *main_->calculator();
    QVERIFY(calculator.sign()->text().isEmpty());
    QVERIFY(!calculator.constantCaption()->isVisible());
    QCOMPARE(QApplication::focusWidget(), calculator.firstHours());
    QVERIFY(!(main_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(main_->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes mean that the user can't resize the window.
    QCOMPARE(main_->minimumSize(), main_->maximumSize());
    // Display(4) stands where Display(9) lies in the frame beneath it, which
    // stays hidden until "X" or "/".
    const QPoint middle = calculator.secondMinutes()->geometry().center();
    // childAt() takes a point in the central widget's coordinates, but the field's geometry is
    // relative to the calculator panel, so the panel's position is added. It returns the topmost
    // visible child there, which shows which of the two overlapping fields a click would reach.
    QCOMPARE(main_->centralWidget()->childAt(middle + calculator.pos()),
             calculator.secondMinutes());
    QVERIFY(!calculator.constantField()->isVisible());
}

// The names in the first column are object names. A control that is renamed or moved in the layout
// needs its row changed here too.
void MainWindowTest::placesEveryControlAtItsTwips_data() {
    testing::AddPlaceColumns();
    // Places relative to each control's container, as the layout gives them.
    const auto row = testing::AddPlaceRow;
    row("Display(0)", 360, 600, 615, 375);
    row("Display(2)", 1800, 600, 1455, 375);
    row("Display(4)", 1080, 1560, 615, 375);
    row("Display(8)", 1800, 2760, 1455, 375);
    row("Display(9)", 960, 1560, 615, 375);
    row("Command1", 3600, 720, 615, 375);
    row("Command4", 3600, 2760, 615, 375);
    row("Command5", 1080, 2160, 615, 375);
    row("Command6", 360, 3360, 1335, 375);
    row("Command7", 1680, 3360, 1455, 375);
    row("Frame1", 120, 0, 4365, 3855);
    row("Label1(2)", 2010, 240, 855, 375);
    row("Label2", 1200, 1100, 495, 350);
    row("Label4", 1920, 1620, 1095, 255);
    row("Frame2", 4680, 0, 2415, 3855);
    row("Text1", 360, 600, 1695, 405);
    row("Option2", 1320, 1080, 735, 375);
    row("Text4", 240, 3360, 1335, 375);
    row("Label7", 1800, 3400, 495, 255);
    row("Frame3", 7290, 0, 2415, 3855);
    row("Text7", 240, 1560, 1335, 375);
    row("Text8", 385, 2760, 1695, 420);
    row("Option5", 1600, 3430, 735, 255);
    row("Command12", 1280, 2160, 950, 375);
}

void MainWindowTest::placesEveryControlAtItsTwips() {
    testing::VerifyPlaceRow(main_);
}

void MainWindowTest::fitsEveryCaptionInItsControl() {
    testing::VerifyCaptionsFit(main_);
}

// Runs the same check in both states of the calculator, because the constant field is hidden until
// the multiply button has been pressed.
void MainWindowTest::pastingKeepsWholeCharactersInEveryLimitedField() {
    testing::VerifyPastingKeepsWholeCharacters(main_);
    // The constant takes six characters once "X" has been pressed.
    main_->calculator()->multiplyButton()->click();
    testing::VerifyPastingKeepsWholeCharacters(main_);
}

void MainWindowTest::controlCharactersNeverReachAField_data() {
    testing::AddControlCharacterRows();
}

void MainWindowTest::controlCharactersNeverReachAField() {
    testing::VerifyEntryRow(main_);
    // The constant takes six characters once "X" has been pressed.
    main_->calculator()->multiplyButton()->click();
    testing::VerifyEntryRow(main_);
}

// Nine buttons with two keys each give 18 rows. The keys are stored as int to match the column's
// type and are turned back into Qt::Key in the test.
void MainWindowTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // One button of each kind: an operation, "=", Clear, Pass Value, and
    // each fraction tool's Convert and Clear; Return and the keypad's Enter.
    for (const char *name : {"Command1", "Command4", "Command5", "Command6", "Command7", "Command9",
                             "Command8", "Command11", "Command12"}) {
        QTest::addRow("Return on %s", name) << name << int(Qt::Key_Return);
        QTest::addRow("Enter on %s", name) << name << int(Qt::Key_Enter);
    }
}

void MainWindowTest::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    auto *button = main_->findChild<QPushButton *>(focus);
    QVERIFY(button != nullptr);
    button->setFocus();
    QSignalSpy pressed(button, &QPushButton::clicked);
    // The keypad's Enter arrives from a real keyboard with the keypad modifier set, so the
    // simulated key carries it too; Return has none.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(button, Qt::Key(key), modifiers);
    QCOMPARE(pressed.count(), 1);

    // In a field, Enter presses nothing: the window has no default button.
    QList<QSignalSpy *> spies;
    // These spies are made after the first key press, so that press isn't counted. Every button in
    // the window is watched, which would catch a default button wherever it was.
    for (QPushButton *any : main_->findChildren<QPushButton *>()) {
        spies << new QSignalSpy(any, &QPushButton::clicked);
    }
    TextBox *hours = main_->calculator()->firstHours();
    hours->setFocus();
    QTest::keyClick(hours, Qt::Key(key), modifiers);
    for (QSignalSpy *spy : spies) {
        QCOMPARE(spy->count(), 0);
    }
    qDeleteAll(spies);
}

void MainWindowTest::keepsFieldPropertiesOfTheLayout() {
    const CalculatorPanel &calculator = *main_->calculator();
    // Each limit here is for typing and pasting only; text written by the program may be longer,
    // as programTextIsShownWholeButTypingIsLimited() shows.
    QCOMPARE(calculator.firstSeconds()->typingLimit(), 8);
    QCOMPARE(calculator.resultSeconds()->typingLimit(), 9);
    QVERIFY(calculator.resultHours()->isReadOnly());
    QVERIFY(!calculator.constantField()->isReadOnly());
    QCOMPARE(calculator.firstHours()->toolTip(), QStringLiteral("Enter Whole Hours"));
    // The mask keeps only the horizontal part of the alignment, so the vertical flags can't make
    // the comparison fail.
    QCOMPARE(calculator.resultSeconds()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(calculator.multiplyButton()->toolTip(), QStringLiteral("Multiply (With A Constant)"));
    QCOMPARE(main_->converter()->decimalField()->typingLimit(), 10);
    QVERIFY(main_->converter()->resultSeconds()->isReadOnly());
    QCOMPARE(main_->creator()->resultField()->toolTip(),
             QStringLiteral("Result Can Be Copied, Not Edited"));
    QCOMPARE(main_->creator()->resultField()->typingLimit(), 11);
}

void MainWindowTest::drawsBoldCaptionsBold_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // One control of each kind and size of bold caption; a field shows the
    // caption as its text.
    QTest::newRow("button, 8.25 points") << "Command9"
                                         << "Convert";
    QTest::newRow("option, 8.25 points") << "Option1"
                                         << "Hrs";
    QTest::newRow("label, 9.75 points") << "Label3"
                                        << "Fraction Converter";
    QTest::newRow("heading, serif 12 points") << "Label1(0)"
                                              << "Hour";
    QTest::newRow("field, 12 points") << "Text1"
                                      << "12.5";
}

// A bold caption is drawn in the bold face: its ink clearly darker or wider
// than the same text in the regular face.
void MainWindowTest::drawsBoldCaptionsBold() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto *control = main_->findChild<QWidget *>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    control->setProperty("text", caption);
    // Checks the font that was asked for before its drawing is measured; otherwise a control that
    // was never set bold would show up only as too little ink.
    QVERIFY(control->font().bold());
    QFont regular = control->font();
    regular.setBold(false);
    const qint64 bold = CaptionInk(control, control->font());
    const qint64 plain = CaptionInk(control, regular);
    // Without this, a control that drew no text would give 0 for both sums and pass the comparison
    // below, since 0 >= 0.
    QVERIFY2(plain > 0, "the regular caption shows no ink");
    // Bold measures 1.45 to 1.6 times the regular ink; a bold face drawn
    // with the regular one's stems (Windows's GDI at 11 to 16 pixels)
    // measures 0.95 to 1.25.
    QVERIFY2(bold * 10 >= plain * 13,
             qPrintable(QStringLiteral("bold ink %1, regular %2").arg(bold).arg(plain)));
}

// Each "before" control is the one directly ahead of the locked field in the tab order that
// tabsThroughTheControlsInOrder() expects, so that one Tab lands on the field. A change to that
// order must be followed here.
void MainWindowTest::lockedFieldsShowTheKeyboardFocus_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("control");
    // A result field of each tool, empty as at start.
    QTest::newRow("calculator") << "Command5"
                                << "Display(6)";
    QTest::newRow("converter") << "Command8"
                               << "Text2";
    QTest::newRow("creator") << "Command12"
                             << "Text8";
}

void MainWindowTest::lockedFieldsShowTheKeyboardFocus() {
    QFETCH(QString, before);
    QFETCH(QString, control);
    testing::VerifyTabbingOntoShowsTheFocus(main_->findChild<QWidget *>(before),
                                            main_->findChild<QWidget *>(control));
}

// Starts from whatever holds the focus and sends each Tab to the widget focused at that moment.
// The names returned are those of the controls landed on, so the starting control isn't in the
// list unless the walk comes round to it again.
QStringList MainWindowTest::tabWalk(int steps) {
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

void MainWindowTest::tabsThroughTheControlsInOrder() {
    // Qt treats an exclusive group of option buttons as one tab stop, its
    // first button; the arrow keys move within the group. The constant field,
    // last in the order, is passed over while Display(4) stands in its place.
    const QStringList expected = {
        "Display(1)", "Display(2)", "Command1",   "Command2", "Command3",   "Command4",
        "Display(3)", "Display(4)", "Display(5)", "Command5", "Display(6)", "Display(7)",
        "Display(8)", "Command6",   "Command7",   "Text1",    "Option1",    "Command9",
        "Command8",   "Text2",      "Text3",      "Text4",    "Text5",      "Text6",
        "Text7",      "Command11",  "Command12",  "Text8",    "Option3",    "Display(0)"};
    // The walk begins in Display(0), where a new window puts the focus. Its 30 steps end there
    // again, which proves that the order closes into one full round with no other stops.
    QCOMPARE(tabWalk(static_cast<int>(expected.size())), expected);

    // Once "X" has put it on top, it is reached, and the second set is not.
    const CalculatorPanel &calculator = *main_->calculator();
    calculator.multiplyButton()->click();
    // click() in code doesn't move the focus, so the walk's starting point is set by hand. One Tab
    // then lands on Command5, past Display(3) to Display(5).
    calculator.divideButton()->setFocus();
    QCOMPARE(tabWalk(1), QStringList({"Command5"}));
    main_->creator()->resultField()->setFocus();
    QCOMPARE(tabWalk(3), QStringList({"Option3", "Display(9)", "Display(0)"}));

    // After "+" or Clear it is passed over again.
    for (QPushButton *button : {calculator.addButton(), calculator.clearButton()}) {
        // Pressed anew in each round, so that the constant field is on top before the add or clear
        // button has to take it away.
        calculator.multiplyButton()->click();
        button->click();
        main_->creator()->resultField()->setFocus();
        QCOMPARE(tabWalk(2), QStringList({"Option3", "Display(0)"}));
    }
}

void MainWindowTest::hidingTheFractionSectionNarrowsAndSkipsItsControls() {
    QAction *item = main_->hideFractionItem();
    // The widths below, in twips, include the window's frame, while width() doesn't, so the
    // frame's width is added before comparing.
    const int border = FrameWidth(*main_);
    const QPoint topLeft = main_->pos();
    const int height = main_->height();

    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(item->text(), QStringLiteral("&Hide Fraction Section"));
    // 4680 is also the left edge of Frame2 in the placement rows, so the narrowed window ends
    // where the fraction section begins.
    QCOMPARE(main_->width() + border, TwipsToPixels(4680));
    QCOMPARE(main_->height(), height);
    QCOMPARE(main_->pos(), topLeft);
    // The calculator has 16 tab stops in the expected order, Display(0) to Display(8) and Command1
    // to Command7. Twenty steps therefore go right round it and would run into any fraction
    // control still in the chain.
    const QStringList hidden = tabWalk(20);
    for (const QString &name : hidden) {
        QVERIFY2(
            !name.startsWith(QLatin1String("Text")) && !name.startsWith(QLatin1String("Option")) &&
                !QStringList({"Command8", "Command9", "Command11", "Command12"}).contains(name),
            qPrintable(name));
    }
    testing::SaveScreenshot(main_, QStringLiteral("main-fraction-hidden"));

    item->trigger();
    QVERIFY(!item->isChecked());
    QCOMPARE(main_->width() + border, TwipsToPixels(9880));
    main_->calculator()->passValueButton()->setFocus();
    QCOMPARE(tabWalk(2), QStringList({"Text1", "Option1"}));
}

void MainWindowTest::hidingKeepsTheValuesOfTheSection() {
    ConverterPanel &converter = *main_->converter();
    CreatorPanel &creator = *main_->creator();
    converter.minutesOption()->setChecked(true);
    creator.minutesOption()->setChecked(true);
    // Thirteen characters, two more than this field's typing limit of 11, so the value would also
    // show it if hiding or showing the section cut the text to the limit.
    creator.resultField()->write(QStringLiteral("999.000027778"));
    converter.decimalField()->setFocus();
    QTest::keyClicks(converter.decimalField(), QStringLiteral("1.5"));

    main_->hideFractionItem()->trigger();
    // Typed while the section is hidden. If the converter's field still held the focus, its text
    // would become "1.55" and the comparison below would fail.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    main_->hideFractionItem()->trigger();

    QCOMPARE(converter.decimalField()->text(), QStringLiteral("1.5"));
    QVERIFY(converter.minutesOption()->isChecked());
    QVERIFY(creator.minutesOption()->isChecked());
    QCOMPARE(creator.resultField()->text(), QStringLiteral("999.000027778"));
}

// The first four rows start inside the fraction section and expect the focus to move; the last two
// start in the calculator and expect it to stay where it was.
void MainWindowTest::hidingTakesTheFocusOutOfTheSection_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("focusWhenHidden");
    // Nobody could see what the keys did in a control beyond the window's
    // edge, so the focus goes to the first field of the calculator.
    QTest::newRow("converter input") << "Text1"
                                     << "Display(0)";
    QTest::newRow("converter option") << "Option2"
                                      << "Display(0)";
    QTest::newRow("creator result") << "Text8"
                                    << "Display(0)";
    QTest::newRow("creator button") << "Command12"
                                    << "Display(0)";
    QTest::newRow("calculator field") << "Display(5)"
                                      << "Display(5)";
    QTest::newRow("calculator button") << "Command7"
                                       << "Command7";
}

void MainWindowTest::hidingTakesTheFocusOutOfTheSection() {
    QFETCH(QString, focus);
    QFETCH(QString, focusWhenHidden);
    main_->findChild<QWidget *>(focus)->setFocus();

    main_->hideFractionItem()->trigger();
    QCOMPARE(QApplication::focusWidget()->objectName(), focusWhenHidden);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    // For the converter input row, this shows that the 7 didn't land in the field that had the
    // focus before the section was hidden.
    QVERIFY(main_->converter()->decimalField()->text().isEmpty());

    // Showing the section again moves nothing.
    main_->hideFractionItem()->trigger();
    QCOMPARE(QApplication::focusWidget()->objectName(), focusWhenHidden);
}

void MainWindowTest::menusCarryTheirAccessKeys() {
    QStringList menus;
    for (const QAction *action : main_->menuBar()->actions()) {
        menus << action->text();
    }
    QCOMPARE(menus, QStringList({"&File", "&Options", "&Help"}));
    QCOMPARE(main_->exitItem()->text(), QStringLiteral("&Exit"));
    QCOMPARE(main_->dateItem()->text(), QStringLiteral("&Date Analysis Engine"));
    QCOMPARE(main_->aboutItem()->text(), QStringLiteral("&About"));
    for (const QAction *item :
         {main_->exitItem(), main_->dateItem(), main_->hideFractionItem(), main_->aboutItem()}) {
        // The ampersand in an item's text makes its access key, which is separate from shortcut().
        // An empty shortcut means that no key combination triggers the item while its menu is
        // closed.
        QVERIFY(item->shortcut().isEmpty());
    }
}

void MainWindowTest::escapeInAMenuGivesTheKeyboardBack_data() {
    QTest::addColumn<int>("accessKey"); // 0: the menu's title clicked
    // The index follows the order that menusCarryTheirAccessKeys() expects: File, Options, Help.
    QTest::addColumn<int>("title");     // its place in the menu bar
    QTest::newRow("Alt+F") << int(Qt::Key_F) << 0;
    QTest::newRow("Alt+O") << int(Qt::Key_O) << 1;
    QTest::newRow("Alt+H") << int(Qt::Key_H) << 2;
    QTest::newRow("Help clicked") << 0 << 2;
}

// Once Escape has closed the menu, the keys go where the focus is drawn, not
// into a menu bar that shows nothing of holding them.
void MainWindowTest::escapeInAMenuGivesTheKeyboardBack() {
    QFETCH(int, accessKey);
    QFETCH(int, title);
    const CalculatorPanel &calculator = *main_->calculator();
    QCOMPARE(QApplication::focusWidget(), calculator.firstHours());
    QMenuBar *bar = main_->menuBar();
    if (accessKey != 0) {
        QTest::keyClick(main_, Qt::Key(accessKey), Qt::AltModifier);
    } else {
        QAction *clicked = bar->actions().at(title);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(clicked).center());
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // Makes sure that the popup is the menu of the title asked for, so that Escape isn't tried on
    // another one.
    QCOMPARE(menu->menuAction(), bar->actions().at(title));

    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(QApplication::focusWidget(), calculator.firstHours());
    QCOMPARE(bar->activeAction(), nullptr);
    // focusWidget() alone could be right while the keys still went elsewhere, so a digit and a Tab
    // are sent as well: the digit must arrive in the hours field and the Tab must move on to the
    // minutes.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(calculator.firstHours()->text(), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), calculator.firstMinutes());
}

// In some styles, pressing and releasing Alt alone moves the keyboard to the menu bar. Here the
// hours field must keep it, with no menu title highlighted.
void MainWindowTest::altAloneLeavesTheKeyboardInTheWindow() {
    TextBox *hours = main_->calculator()->firstHours();
    QTest::keyClick(hours, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), hours);
    QCOMPARE(main_->menuBar()->activeAction(), nullptr);
    QTest::keyClicks(hours, QStringLiteral("7"));
    QCOMPARE(hours->text(), QStringLiteral("7"));

    // Alt with an access key still opens the menu, and the arrow keys go
    // from menu to menu.
    QTest::keyClick(main_, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    // Moving right closes one menu and opens the next, so the active popup is looked up again
    // instead of keeping the earlier pointer.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QStringLiteral("mnuHelp"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), hours);
}

// The hours field takes three typed characters, so "12345" leaves "123". Text set with write()
// isn't cut: "59.9999999" has ten characters in a field limited to nine, and is kept whole.
void MainWindowTest::programTextIsShownWholeButTypingIsLimited() {
    TextBox *hours = main_->calculator()->firstHours();
    hours->setFocus();
    QTest::keyClicks(hours, QStringLiteral("12345"));
    QCOMPARE(hours->text(), QStringLiteral("123"));

    TextBox *seconds = main_->calculator()->resultSeconds();
    seconds->write(QStringLiteral("59.9999999"));
    QCOMPARE(seconds->text(), QStringLiteral("59.9999999"));

    hours->write(QStringLiteral("1015"));
    hours->end(false);
    // The text written is already over the limit, so typing adds nothing but must not cut it
    // either. Two backspaces then leave "10", which has room for one more character: the 7 goes in
    // and the 8 is refused.
    QTest::keyClicks(hours, QStringLiteral("9"));
    QCOMPARE(hours->text(), QStringLiteral("1015"));
    QTest::keyClick(hours, Qt::Key_Backspace);
    QTest::keyClick(hours, Qt::Key_Backspace);
    QTest::keyClicks(hours, QStringLiteral("78"));
    QCOMPARE(hours->text(), QStringLiteral("107"));

    QApplication::clipboard()->setText(QString(10000, QLatin1Char('9')));
    TextBox *constant = main_->converter()->decimalField();
    constant->setFocus();
    constant->paste();
    // Pasting obeys the same limit as typing: of 10000 digits, the converter's decimal field keeps
    // the first ten.
    QCOMPARE(constant->text(), QString(10, QLatin1Char('9')));
}

void MainWindowTest::openingASecondaryWindowTwiceGivesOne() {
    int made = 0;
    const auto make = [&made] {
        ++made;
        return new ProbeWindow;
    };
    ProbeWindow *first = windows_->open<ProbeWindow>(make);
    // The field marks this particular window. Finding its text after the second open() shows that
    // the window was reused, and its absence in the third window shows that one is new.
    QLineEdit *field = new QLineEdit(first);
    field->setText(QStringLiteral("kept"));
    ProbeWindow *second = windows_->open<ProbeWindow>(make);
    QCOMPARE(second, first);
    QCOMPARE(made, 1);
    QCOMPARE(field->text(), QStringLiteral("kept"));
    // Having no parent, the window isn't destroyed along with the main window, which
    // closingMainLeavesSecondaryWindowsWorking() depends on.
    QVERIFY(first->parentWidget() == nullptr);

    first->close();
    QTest::qWait(0);
    // The deletion after close() is only posted, so it is carried out here before the opener is
    // asked whether it still knows the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(windows_->find<ProbeWindow>(), nullptr);
    ProbeWindow *third = windows_->open<ProbeWindow>(make);
    // The count is compared rather than the pointers, because a new window may be given the
    // address of the deleted one.
    QCOMPARE(made, 2);
    QVERIFY(third->findChild<QLineEdit *>() == nullptr);
}

void MainWindowTest::exitClosesEveryWindow() {
    ProbeWindow *probe = windows_->open<ProbeWindow>([] { return new ProbeWindow; });
    QVERIFY(probe->isVisible());
    main_->exitItem()->trigger();
    // Carries out the posted deletions at once, so that the checks below see the windows gone and
    // not merely closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main_.isNull());
    QCOMPARE(windows_->find<ProbeWindow>(), nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().cbegin(),
                         QApplication::topLevelWidgets().cend(),
                         [](const QWidget *w) { return w->isVisible(); }));
}

// Closed by its close box, the main window goes alone: the program's other
// windows stay and can be used, and the program ends with the last of them.
void MainWindowTest::closingMainLeavesSecondaryWindowsWorking() {
    ProbeWindow *probe = windows_->open<ProbeWindow>([] { return new ProbeWindow; });
    auto *field = new QLineEdit(probe);
    // A child added to a window that is already visible stays hidden until it is shown, and a
    // hidden field couldn't take the focus further down.
    field->show();
    main_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main_.isNull());
    QVERIFY(probe->isVisible());
    // Typing into the field after the main window has been destroyed shows that the other window
    // still works and isn't just left on the screen.
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("still here"));
    QCOMPARE(field->text(), QStringLiteral("still here"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
