/*
 * Runs the Timesheet window, from restoring the kept sheet to the last save as it closes. Every
 * change takes one round: the rules and clock entries are read from the controls, ShownFor joins
 * them with the model's totals and with use_, and write() puts the outcome on the screen. The
 * keeper is told of changes to the rows and the rules, and asks the window for the sheet when it
 * saves. It has to take the sheet before it restores it; when it cannot, the window shows what
 * another copy holds. The controls must be built before anything is restored, as write() touches
 * nearly all of them.
 */
#include "app/timesheet/timesheet_window.h"

#include "app/common/file_dialogs.h"
#include "app/common/text_file.h"
#include "app/timesheet/sheet_model.h"
#include "app/timesheet/sheet_table.h"
#include "app/timesheet/timesheet_messages.h"
#include "app/widgets/accessible_roles.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/keys.h"
#include "app/widgets/text_box.h"
#include "app/widgets/window_placement.h"
#include "timesheet/sheet_csv.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace hourvane {
namespace {

using namespace timesheet_layout;

// In twips, twentieths of a point, so 120 is 6 points and 90 is 4.5. The build methods turn them
// into pixels before use.
constexpr int kEdgeTwips = 120;
constexpr int kGapTwips = 90;

// The buddy takes the focus when the letter after the caption's & is pressed with Alt, so the
// field has to be made before its caption, even where the caption stands first in the layout.
QLabel *MakeCaption(QWidget *parent, const LabelSpec &row, QWidget *buddy) {
    QLabel *caption = MakeLabel(parent, row);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setBuddy(buddy);
    return caption;
}

// A note that says why something is missing; named for a screen reader
// while it says nothing.
QLabel *MakeNote(QWidget *parent, const LabelSpec &row, const char *name) {
    QLabel *note = MakeLabel(parent, row);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    note->setWordWrap(true);
    note->setAccessibleName(QString::fromLatin1(name));
    return note;
}

// Text that is already there is left alone, since this runs on every refresh. An emptied note gets
// its fixed name back; otherwise its accessible name is the very text shown.
void WriteNote(QLabel *note, const std::string &text, const char *name) {
    const QString shown = ToQString(text);
    if (note->text() != shown) {
        note->setText(shown);
        note->setAccessibleName(text.empty() ? QString::fromLatin1(name) : shown);
    }
}

// The step's item: "off" first, then kRoundingSteps in order.
int StepOfItem(int index) {
    // At index 0 the subtraction wraps round to a huge number, which does no harm because index >=
    // 1 is tested first. "off" and -1, no item chosen, both give 0 minutes, and item 1 gives
    // kRoundingSteps[0].
    const auto item = static_cast<std::size_t>(index - 1);
    return index >= 1 && item < kRoundingSteps.size() ? kRoundingSteps[item] : 0;
}

// The inverse of StepOfItem: the first step in the list is item 1. A number of minutes that the
// list lacks shows as item 0, "off".
int ItemOfStep(int minutes) {
    for (std::size_t i = 0; i < kRoundingSteps.size(); ++i) {
        if (kRoundingSteps[i] == minutes) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// A field that shows the widest text it gets whole, in its font and frame.
void WideEnoughFor(TextBox &field, const char *widest) {
    // With a frame of 1 pixel, the field gets 2 * (1 + 2) + 1 = 7 pixels beyond the width of the
    // text.
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    // The line edit keeps 2 pixels of its own on each side, and a pixel for
    // the cursor.
    field.setMinimumWidth(field.fontMetrics().horizontalAdvance(QString::fromLatin1(widest)) +
                          2 * (frame + 2) + 1);
}

std::string TextOf(const TextBox *field) {
    return field->text().toStdString();
}

} // namespace

// The keeper is handed a way to ask for the sheet, not the sheet itself. That call reads the model
// and the setting fields, which exist only once build() has run, so nothing may be saved before
// then.
TimesheetWindow::TimesheetWindow(MessageSink &messages, const TimesheetSetup &setup)
    : messages_(messages)
    , dialogs_(setup.dialogs)
    , dialogFolder_(setup.dataFolder)
    , keeper_(
          setup.dataFolder, [this] { return sheetToKeep(); }, setup.lock) {
    // A window to a screen reader, which Qt would take for a filler.
    PresentAs(*this, QAccessible::Window);
    setObjectName(QStringLiteral("Timesheet"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // Made before build(), which hands it to the table by reference.
    model_ = new SheetModel(this);
    build();
    chainTabOrder();
    // Connected before restore(), so filling the model may run this too; readKeptSheet tells the
    // keeper afterwards that nothing is new. A changed sheet also withdraws the leave to close
    // unsaved, so the next close that cannot save warns again.
    connect(model_, &SheetModel::sheetChanged, this, [this] {
        keeper_.changed();
        closeRefused_ = false;
        showAfresh();
    });
    connect(&keeper_, &SheetKeeper::keepingFailed, this,
            [this] { messages_.show(this, SheetNotKeptMessage(keeper_.storage().path())); });
    // Ended by File > Exit or by the session, the program keeps the sheet
    // before the windows go.
    connect(qApp, &QCoreApplication::aboutToQuit, &keeper_, &SheetKeeper::keepNow);
    restore();

    setMinimumSize(ToPixels(kLeastClient).size());
    resize(ToPixels(kStartClient).size());
    CenterOnScreen(this);
    table_->setFocus();
}

// The last chance to save: the model and the fields are children of the window and still exist
// here, but QWidget's destructor, which runs later, deletes them.
TimesheetWindow::~TimesheetWindow() {
    keeper_.keepNow();
}

// Runs inside the constructor, where the window is not yet on the screen, so a message about an
// unreadable sheet is put by for showEvent.
void TimesheetWindow::restore() {
    if (!keeper_.take()) {
        showHeldElsewhere(SheetUse::OpenElsewhere);
        return;
    }
    restoreMessage_ = readKeptSheet();
}

// Call it only after keeper_.take() has succeeded, as both callers do. An unreadable sheet gives
// no rows but still brings settings, which are shown. The message is returned, not shown, because
// one caller has to wait for the window to appear and the other does not.
std::optional<Message> TimesheetWindow::readKeptSheet() {
    use_ = SheetUse::Kept;
    const RestoredSheet restored = keeper_.restore();
    std::optional<Message> message;
    if (const auto *unreadable = std::get_if<UnreadableSheet>(&restored)) {
        message = UnreadableSheetMessage(*unreadable);
        showKept({{}, unreadable->settings});
    } else {
        showKept(std::get<KeptTimesheet>(restored));
    }
    // What the window shows is what is kept: nothing new to write.
    keeper_.keptAlready();
    return message;
}

// use_ is set first, since showKept passes it to ShownFor, which settles the note and what may be
// edited. The sheet is only looked at here, not restored through the keeper.
void TimesheetWindow::showHeldElsewhere(SheetUse use) {
    use_ = use;
    showKept(keeper_.storage().look());
}

// A failed try still refreshes the window with what the other copy has kept by now, and
// StillOpenElsewhere tells ShownFor that taking over was tried.
void TimesheetWindow::takeOver() {
    if (!keeper_.take()) {
        showHeldElsewhere(SheetUse::StillOpenElsewhere);
        return;
    }
    // The other copy saved its sheet as it let it go: what it had last,
    // not what this window showed when it opened.
    const std::optional<Message> message = readKeptSheet();
    // The focus was on Take Over, which write() may just have hidden, so the keyboard is sent to
    // the sheet before any message opens.
    table_->setFocus(Qt::OtherFocusReason);
    if (message) {
        messages_.show(this, *message);
    }
}

// The kept settings are passed to ShownFor directly, because settings() would read the controls,
// which still hold the old values until write() fills them. If the model's signal refreshes the
// window halfway with those old values, this last write() puts them right.
void TimesheetWindow::showKept(const KeptTimesheet &kept) {
    // The rows are counted once, by the kept rules.
    model_->setRules(RulesOf(kept.settings));
    model_->setSheet(kept.rows);
    write(ShownFor(model_->totals(), kept.settings, clockInputs(), use_));
}

// The thresholds are taken as typed, so one that does not read is kept too and comes back as it
// was.
KeptTimesheet TimesheetWindow::sheetToKeep() const {
    return {model_->sheet(), settings()};
}

// The timer of 0 fires once control is back in the event loop, and not at all if the window is
// gone by then. The message is copied into the call because the member is cleared straight away,
// which also keeps later showings from repeating it.
void TimesheetWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (restoreMessage_) {
        // Over the window, once it can be seen.
        QTimer::singleShot(0, this,
                           [this, message = *restoreMessage_] { messages_.show(this, message); });
        restoreMessage_.reset();
    }
}

// Saving is tried on each close, and success always lets the window go. When it fails,
// closeRefused_ decides: false keeps the window open and warns, true closes it regardless. An edit
// between two closes sets it back to false, so the warning comes once more.
void TimesheetWindow::closeEvent(QCloseEvent *event) {
    if (keeper_.keepNow() || closeRefused_) {
        QWidget::closeEvent(event);
        return;
    }
    // The sheet exists nowhere else: the first close leaves the window
    // open, with a message that offers Save As; closing again lets it go.
    closeRefused_ = true;
    event->ignore();
    messages_.show(this, SheetNotKeptMessage(keeper_.storage().path()));
}

// Each part adds itself to the bottom of the same column, so the order of the calls is the order
// on the screen. The table alone has a stretch, and so takes the height gained when the window
// grows.
void TimesheetWindow::build() {
    const int edge = TwipsToPixels(kEdgeTwips);
    const int gap = TwipsToPixels(kGapTwips);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(edge, edge, edge, edge);
    layout->setSpacing(gap);

    sheetNote_ = MakeNote(this, kSheetNote, kSheetNoteName);
    sheetNote_->hide();
    takeOver_ = MakeButton(this, kTakeOver);
    takeOver_->setMinimumHeight(TwipsToPixels(kControlHeight));
    // Hidden until another copy holds the sheet, it is given now the size
    // the layout gives it once shown.
    takeOver_->resize(takeOver_->sizeHint().expandedTo(QSize(0, TwipsToPixels(kControlHeight))));
    takeOver_->hide();
    connect(takeOver_, &QPushButton::clicked, this, &TimesheetWindow::takeOver);
    auto *noteBar = new QHBoxLayout;
    noteBar->setSpacing(gap);
    noteBar->addWidget(sheetNote_, 1);
    noteBar->addWidget(takeOver_, 0, Qt::AlignTop);
    layout->addLayout(noteBar);

    table_ = new SheetTable(*model_, this);
    table_->setObjectName(QString::fromLatin1(kSheetName));
    table_->setToolTip(QString::fromLatin1(kSheetTooltip));
    table_->setAccessibleName(QString::fromLatin1(kSheetAccessibleName));
    layout->addWidget(MakeCaption(this, kSheetCaption, table_));
    layout->addWidget(table_, 1);

    buildSettings(*layout);
    buildTotals(*layout);
    buildClock(*layout);
    buildActions(*layout);
}

// Makes the row of rules. The items of both lists must keep their order, because settings() and
// write() work from the index: StepOfItem and ItemOfStep for the step, a plain cast to
// RoundingMode for the mode.
void TimesheetWindow::buildSettings(QBoxLayout &layout) {
    const int gap = TwipsToPixels(kGapTwips);
    const int height = TwipsToPixels(kControlHeight);
    auto *row = new QHBoxLayout;
    row->setSpacing(gap);
    QLabel *stepCaption = MakeLabel(this, kStepCaption);
    step_ =
        MakeChoiceList(this, stepCaption,
                       {kStepName, kStepTooltip, kStepAccessibleName, kButtonFont, kControlHeight});
    step_->addItem(QString::fromLatin1(kStepOff));
    for (const int minutes : kRoundingSteps) {
        step_->addItem(QStringLiteral("%1 min").arg(minutes));
    }
    QLabel *modeCaption = MakeLabel(this, kModeCaption);
    mode_ =
        MakeChoiceList(this, modeCaption,
                       {kModeName, kModeTooltip, kModeAccessibleName, kButtonFont, kControlHeight});
    for (const char *item : kModeItems) {
        mode_->addItem(QString::fromLatin1(item));
    }
    daily_ = MakeTextBox(this, kDaily, kInputStyle);
    weekly_ = MakeTextBox(this, kWeekly, kInputStyle);
    for (TextBox *field : {daily_, weekly_}) {
        field->setMinimumHeight(height);
        field->setDropsBlanksAroundPastes(true);
        connect(field, &QLineEdit::textChanged, this, &TimesheetWindow::settingsChanged);
    }
    // Connected only after the lists are filled: the first item added to an empty list changes its
    // current index, and settingsChanged would then reach for controls that are not made yet.
    connect(step_, &QComboBox::currentIndexChanged, this, &TimesheetWindow::settingsChanged);
    connect(mode_, &QComboBox::currentIndexChanged, this, &TimesheetWindow::settingsChanged);
    row->addWidget(stepCaption);
    row->addWidget(step_);
    row->addWidget(modeCaption);
    row->addWidget(mode_);
    row->addStretch(1);
    row->addWidget(MakeCaption(this, kDailyCaption, daily_));
    row->addWidget(daily_, 1);
    row->addWidget(MakeCaption(this, kWeeklyCaption, weekly_));
    row->addWidget(weekly_, 1);
    layout.addLayout(row);
}

// Lays the totals out in pairs. Each column of kResults takes two of the grid, the caption and
// then its field: "Overtime in hours", at row 2, column 1, has its caption in grid column 2 and
// its field in 3.
void TimesheetWindow::buildTotals(QBoxLayout &layout) {
    const int gap = TwipsToPixels(kGapTwips);
    const int height = TwipsToPixels(kControlHeight);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(gap);
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        const ResultRow &row = kResults[i];
        results_[i] = MakeTextBox(this, row.field, kFieldStyle);
        results_[i]->setMinimumHeight(height);
        grid->addWidget(MakeCaption(this, row.caption, results_[i]), row.row, 2 * row.column);
        grid->addWidget(results_[i], row.row, 2 * row.column + 1);
    }
    // Only the field columns, 1 and 3, share out spare width; the captions keep the width they
    // need.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout.addLayout(grid);
    totalsNote_ = MakeNote(this, kTotalsNote, kTotalsNoteName);
    layout.addWidget(totalsNote_);
}

// Makes the strip of two lines in one grid, so that time, step and result stand above from, to and
// span. The second line ends at column 5, as only the first has a day offset.
void TimesheetWindow::buildClock(QBoxLayout &layout) {
    const int gap = TwipsToPixels(kGapTwips);
    const int height = TwipsToPixels(kControlHeight);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(gap);
    clockTime_ = MakeTextBox(this, kClockTime, kInputStyle);
    clockAdd_ = MakeOption(this, kClockAdd);
    clockSubtract_ = MakeOption(this, kClockSubtract);
    // Set before toggled is connected, so that it does not start a refresh while the buttons are
    // still to be made.
    clockAdd_->setChecked(true);
    clockStep_ = MakeTextBox(this, kClockStep, kInputStyle);
    reached_ = MakeTextBox(this, kReached, kClockResultStyle);
    reachedDays_ = MakeTextBox(this, kReachedDays, kClockResultStyle);
    spanFrom_ = MakeTextBox(this, kSpanFrom, kInputStyle);
    spanTo_ = MakeTextBox(this, kSpanTo, kInputStyle);
    span_ = MakeTextBox(this, kSpan, kClockResultStyle);
    for (TextBox *field :
         {clockTime_, clockStep_, reached_, reachedDays_, spanFrom_, spanTo_, span_}) {
        field->setMinimumHeight(height);
    }
    WideEnoughFor(*reached_, kWidestReached);
    WideEnoughFor(*span_, kWidestReached);
    WideEnoughFor(*reachedDays_, kWidestReachedDays);
    // Only the four fields typed into are connected. They go to showAfresh and not to
    // settingsChanged, because clock entries are no part of the kept sheet and must not mark it as
    // changed.
    for (TextBox *field : {clockTime_, clockStep_, spanFrom_, spanTo_}) {
        field->setDropsBlanksAroundPastes(true);
        connect(field, &QLineEdit::textChanged, this, &TimesheetWindow::showAfresh);
    }
    // Of the two choices, the one the user leaves reports the change.
    connect(clockAdd_, &QRadioButton::toggled, this, &TimesheetWindow::showAfresh);
    grid->addWidget(MakeCaption(this, kClockTimeCaption, clockTime_), 0, 0);
    grid->addWidget(clockTime_, 0, 1);
    auto *sign = new QHBoxLayout;
    sign->setSpacing(gap);
    sign->addWidget(clockAdd_);
    sign->addWidget(clockSubtract_);
    grid->addLayout(sign, 0, 2);
    grid->addWidget(clockStep_, 0, 3);
    grid->addWidget(MakeCaption(this, kReachedCaption, reached_), 0, 4);
    grid->addWidget(reached_, 0, 5);
    grid->addWidget(MakeCaption(this, kReachedDaysCaption, reachedDays_), 0, 6);
    grid->addWidget(reachedDays_, 0, 7);
    grid->addWidget(MakeCaption(this, kSpanFromCaption, spanFrom_), 1, 0);
    grid->addWidget(spanFrom_, 1, 1);
    QLabel *toCaption = MakeCaption(this, kSpanToCaption, spanTo_);
    // Beside its field, under the choice of plus or minus.
    toCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(toCaption, 1, 2);
    grid->addWidget(spanTo_, 1, 3);
    grid->addWidget(MakeCaption(this, kSpanCaption, span_), 1, 4);
    grid->addWidget(span_, 1, 5);
    for (const int column : {1, 3, 5}) {
        grid->setColumnStretch(column, 2);
    }
    grid->setColumnStretch(7, 1);
    layout.addLayout(grid);
    clockNote_ = MakeNote(this, kClockNote, kClockNoteName);
    layout.addWidget(clockNote_);
}

// The buttons are made in the order of Action, so its names can serve as indexes below. The
// stretch after Export CSV pushes Open, Save As and Clear to the right edge.
void TimesheetWindow::buildActions(QBoxLayout &layout) {
    const int gap = TwipsToPixels(kGapTwips);
    const int height = TwipsToPixels(kControlHeight);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(gap);
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        actions_[i] = MakeButton(this, kActions[i]);
        actions_[i]->setMinimumHeight(height);
        buttons->addWidget(actions_[i]);
        if (i == kExportCsv) {
            buttons->addStretch(1);
        }
    }
    layout.addLayout(buttons);
    connect(actions_[kCopyTotals], &QPushButton::clicked, this, &TimesheetWindow::copyTotals);
    connect(actions_[kExportCsv], &QPushButton::clicked, this, &TimesheetWindow::exportCsv);
    connect(actions_[kOpenSheet], &QPushButton::clicked, this, &TimesheetWindow::openSheet);
    connect(actions_[kSaveSheet], &QPushButton::clicked, this, &TimesheetWindow::saveSheet);
    connect(actions_[kClearSheet], &QPushButton::clicked, this, &TimesheetWindow::clearSheet);
}

void TimesheetWindow::chainTabOrder() {
    // In reading order: Take Over beside the note above, the sheet, the
    // rules it is counted by, the totals two to a row, the clock strip,
    // then what can be done.
    QList<QWidget *> chain{takeOver_, table_, step_, mode_, daily_, weekly_};
    // The read-only fields are in the chain as well, so that a result can be reached and copied
    // with the keyboard.
    chain.append(QList<QWidget *>(results_.cbegin(), results_.cend()));
    chain.append({clockTime_, clockAdd_, clockSubtract_, clockStep_, reached_, reachedDays_,
                  spanFrom_, spanTo_, span_});
    chain.append(QList<QWidget *>(actions_.cbegin(), actions_.cend()));
    SetTabOrder(chain);
}

// Gets the keys that the focused control leaves unused. Enter presses the button that has the
// focus, and Escape closes the window through closeEvent, with the same saving and warning as any
// other close.
void TimesheetWindow::keyPressEvent(QKeyEvent *event) {
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (focused != nullptr && IsPlainEnter(*event)) {
        focused->click();
        return;
    }
    if (IsPlainEscape(*event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Reads the rules as the controls stand, with the thresholds as raw text. A mode list with nothing
// chosen has index -1, which is raised to 0, the first mode.
SheetSettings TimesheetWindow::settings() const {
    return {.rounding = {.stepMinutes = StepOfItem(step_->currentIndex()),
                         .mode = static_cast<RoundingMode>(std::max(0, mode_->currentIndex()))},
            .daily = TextOf(daily_),
            .weekly = TextOf(weekly_)};
}

ClockInputs TimesheetWindow::clockInputs() const {
    return {.time = TextOf(clockTime_),
            .subtract = clockSubtract_->isChecked(),
            .duration = TextOf(clockStep_),
            .from = TextOf(spanFrom_),
            .to = TextOf(spanTo_)};
}

// Runs on every keystroke in a threshold as well as on a new step or mode. The model gets the
// rules first, so that the totals read by showAfresh are already counted by them.
void TimesheetWindow::settingsChanged() {
    // The sheet's own signal shows the totals it comes to; rules that are
    // the same show the thresholds' problems all the same.
    model_->setRules(RulesOf(settings()));
    // Kept with the sheet, as a change of its rows is.
    keeper_.changed();
    showAfresh();
}

// Shows everything again from the present state. It may be called at any time after build(), as
// write() blocks the signals of the controls it sets and so does not set off another round.
void TimesheetWindow::showAfresh() {
    write(ShownFor(model_->totals(), settings(), clockInputs(), use_));
}

// Copies from what write() last showed, so the clipboard agrees with the totals on the screen and
// nothing is counted again.
void TimesheetWindow::copyTotals() {
    if (shown_.canCopyTotals) {
        QApplication::clipboard()->setText(ToQString(shown_.totals.lines));
    }
}

// Writes the rows that count, each with its worked time rounded by the model's present rules and
// its note taken from the cells as typed.
void TimesheetWindow::exportCsv() {
    const QString path =
        dialogs_.fileToSave(this, QStringLiteral("Export CSV"), dialogFolder_.start());
    // An empty path means that the dialog was cancelled, here and in the two methods below;
    // nothing is changed then.
    if (path.isEmpty()) {
        return;
    }
    const Rounding rounding = model_->rules().rounding;
    std::string csv = CsvStart();
    for (int row = 0; row < model_->rowCount(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        // A row whose reading holds anything but a SheetRow adds no line to the file.
        if (const auto *counted = std::get_if<SheetRow>(&model_->reading(at))) {
            csv += CsvLine(*counted, Rounded(counted->worked, rounding), model_->cells(at).note);
        }
    }
    if (!WriteWholeFile(path, QByteArray::fromStdString(csv))) {
        messages_.show(this, SheetNotSavedMessage(path));
        return;
    }
    // The folder is remembered only once the file is written, so a failed export leaves the next
    // dialog starting where it did.
    dialogFolder_.used(path);
}

// The file is read in full before the table is touched, so one that cannot be read leaves the
// present sheet as it was. Its folder is remembered either way.
void TimesheetWindow::openSheet() {
    const QString path =
        dialogs_.fileToOpen(this, QStringLiteral("Open Sheet"), dialogFolder_.start());
    if (path.isEmpty()) {
        return;
    }
    dialogFolder_.used(path);
    const auto read = ReadTextFile(path);
    if (const auto *problem = std::get_if<TextFileProblem>(&read)) {
        messages_.show(this, SheetNotOpenedMessage(path, Described(*problem)));
        return;
    }
    std::vector<SheetCells> rows;
    const QString &text = std::get<QString>(read);
    // Splitting an empty text would still give one empty line, and so one row; the test makes an
    // empty file an empty sheet. "a\nb" gives two rows.
    if (!text.isEmpty()) {
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            rows.push_back(CellsOfLine(line.toStdString()));
        }
    }
    table_->replaceSheet(std::move(rows));
    table_->setFocus(Qt::OtherFocusReason);
}

// Saves the cells of the whole sheet, where the export takes only the rows that count. The
// rounding and the thresholds do not go into this file.
void TimesheetWindow::saveSheet() {
    const QString path =
        dialogs_.fileToSave(this, QStringLiteral("Save Sheet"), dialogFolder_.start());
    if (path.isEmpty()) {
        return;
    }
    if (!WriteWholeFile(path, QByteArray::fromStdString(SavedSheetText(model_->sheet())))) {
        messages_.show(this, SheetNotSavedMessage(path));
        return;
    }
    dialogFolder_.used(path);
    // Saved so, a sheet that cannot be kept may be closed without a word.
    closeRefused_ = true;
}

void TimesheetWindow::clearSheet() {
    table_->replaceSheet({});
    table_->setFocus(Qt::OtherFocusReason);
}

// Puts one TimesheetShown on the screen, and is where restored settings reach their controls.
// Everything is set on each call, so nothing from an earlier state stays behind.
void TimesheetWindow::write(const TimesheetShown &shown) {
    {
        // What the program puts back is no change of the user's.
        const QSignalBlocker quietStep(step_);
        // Without the blockers, setting a list or a threshold would call settingsChanged, which
        // marks the sheet as changed and comes back here. They end with this block, before the
        // totals are written.
        const QSignalBlocker quietMode(mode_);
        const QSignalBlocker quietDaily(daily_);
        const QSignalBlocker quietWeekly(weekly_);
        step_->setCurrentIndex(ItemOfStep(shown.settings.rounding.stepMinutes));
        mode_->setCurrentIndex(static_cast<int>(shown.settings.rounding.mode));
        // A text box whose text is the same is left alone, its cursor too.
        for (const auto &[field, text] : {std::pair{daily_, &shown.settings.daily},
                                          std::pair{weekly_, &shown.settings.weekly}}) {
            if (field->text() != ToQString(*text)) {
                field->setText(ToQString(*text));
            }
        }
    }
    const TotalsShown &totals = shown.totals;
    results_[kWorked]->write(ToQString(totals.worked));
    results_[kWorkedHours]->write(ToQString(totals.workedHours));
    results_[kRegular]->write(ToQString(totals.regular));
    results_[kRegularHours]->write(ToQString(totals.regularHours));
    results_[kOvertime]->write(ToQString(totals.overtime));
    results_[kOvertimeHours]->write(ToQString(totals.overtimeHours));
    results_[kDays]->write(ToQString(totals.days));
    results_[kRowsCounted]->write(ToQString(totals.rows));
    WriteNote(totalsNote_, totals.note, kTotalsNoteName);
    // These two fields can hold a refusal in place of a figure. Tooltip, description and face are
    // set in both cases, so that they return to normal once the refusal is gone.
    for (TextBox *refused : {results_[kRegular], results_[kOvertime]}) {
        refused->setToolTip(totals.refusal.empty() ? QString::fromLatin1(kResultTooltip)
                                                   : ToQString(totals.refusal));
        refused->setAccessibleDescription(ToQString(totals.refusal));
        // The message is longer than any total: in the captions' smaller
        // face it fits the field.
        refused->setFont(MakeFont(totals.refusal.empty() ? kFieldStyle.font : kButtonFont));
    }
    // Each threshold says what is wrong with it where the keyboard is.
    daily_->setAccessibleDescription(ToQString(shown.dailyProblem));
    weekly_->setAccessibleDescription(ToQString(shown.weeklyProblem));

    reached_->write(ToQString(shown.clock.reached));
    reachedDays_->write(ToQString(shown.clock.days));
    span_->write(ToQString(shown.clock.span));
    WriteNote(clockNote_, shown.clock.note, kClockNoteName);

    WriteNote(sheetNote_, shown.sheetNote, kSheetNoteName);
    // An empty note is hidden, not just blank, so that it takes no room above the table.
    sheetNote_->setVisible(!shown.sheetNote.empty());
    takeOver_->setVisible(shown.canTakeOver);
    table_->setSheetReadOnly(shown.readOnly);
    for (QWidget *setting : std::initializer_list<QWidget *>{step_, mode_, daily_, weekly_}) {
        setting->setEnabled(!shown.readOnly);
    }
    actions_[kCopyTotals]->setEnabled(shown.canCopyTotals);
    actions_[kExportCsv]->setEnabled(shown.canExport);
    // Open and Clear would replace the rows, so they are off while the sheet is read-only. Save As
    // is left on, since it only reads the sheet.
    actions_[kOpenSheet]->setEnabled(!shown.readOnly);
    actions_[kClearSheet]->setEnabled(!shown.readOnly);
    // Kept for copyTotals, which runs later from a click.
    shown_ = shown;
}

} // namespace hourvane
