#include "app/sum/time_sum_window.h"

#include "app/common/file_dialogs.h"
#include "app/common/first_set_receiver.h"
#include "app/common/text_file.h"
#include "app/sum/lines_editor.h"
#include "app/sum/sum_messages.h"
#include "app/widgets/accessible_roles.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/keys.h"
#include "app/widgets/text_box.h"
#include "app/widgets/window_placement.h"
#include "sum/inserted_lines.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

namespace hourvane {
namespace {

using namespace sum_layout;

// The window's margins and the room between its controls, as the design's
// windows keep 120 twips from their edges.
constexpr int kEdgeTwips = 120;
constexpr int kGapTwips = 90;

PlainNumbers PlainOfItem(int index) {
    switch (index) {
    case 1:
        return PlainNumbers::Hours;
    case 2:
        return PlainNumbers::Minutes;
    case 3:
        return PlainNumbers::Seconds;
    default:
        return PlainNumbers::NotCounted;
    }
}

int ItemOfPlain(PlainNumbers plain) {
    return static_cast<int>(plain);
}

// The items of "Colon times:" are kColonTimesForms, in their order.
ColonTimes ColonOfItem(int index) {
    const auto item = static_cast<std::size_t>(index);
    return index >= 0 && item < kColonTimesForms.size() ? kColonTimesForms[item].colon
                                                        : ColonTimes::HoursMinutes;
}

int ItemOfColon(ColonTimes colon) {
    return static_cast<int>(colon);
}

// How many lines are read at a time, between which the window paints and
// takes input: some milliseconds' work. A list this long or shorter is read
// at once, as it changes.
constexpr std::size_t kPartLines = 32'768;

// The text of lines [first, first + count), parted by U+2029, which no line
// holds: one selection's text, made and converted once, not a text for each
// line. Unlike the document's plain text it keeps every character as typed:
// a no-break space turned into a space would make a line the reader refuses
// into one it counts.
QString TextOfLines(const QTextDocument &document, std::size_t first, std::size_t count) {
    const QTextBlock last = document.findBlockByNumber(static_cast<int>(first + count - 1));
    QTextCursor selection(document.findBlockByNumber(static_cast<int>(first)));
    selection.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    return selection.selectedText();
}

// The texts of lines [first, first + count) in UTF-8, which the core reads;
// `texts` holds them and the views point into it.
std::vector<std::string_view> Utf8Lines(const QTextDocument &document, std::size_t first,
                                        std::size_t count, QByteArray &texts) {
    texts = TextOfLines(document, first, count).toUtf8();
    constexpr std::string_view kBetweenLines = "\xE2\x80\xA9";
    const std::string_view all(texts.constData(), static_cast<std::size_t>(texts.size()));
    std::vector<std::string_view> lines;
    lines.reserve(count);
    std::size_t start = 0;
    for (std::size_t end = all.find(kBetweenLines); end != std::string_view::npos;
         end = all.find(kBetweenLines, start)) {
        lines.push_back(all.substr(start, end - start));
        start = end + kBetweenLines.size();
    }
    lines.push_back(all.substr(start));
    return lines;
}

std::u16string_view Utf16(const QString &text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

// The text with the line breaks that make it whole lines where it goes in.
QString WithLineBreaks(const QString &text, InsertionPoint at) {
    const LineBreaks breaks = LineBreaksAround(Utf16(text), at);
    const QString lineBreak(QLatin1Char('\n'));
    return (breaks.before ? lineBreak : QString()) + text + (breaks.after ? lineBreak : QString());
}

} // namespace

TimeSumWindow::TimeSumWindow(MessageSink &messages, const TimeSumSetup &setup)
    : messages_(messages)
    , dialogs_(setup.dialogs)
    , dialogFolder_(setup.dataFolder)
    , calculator_(setup.calculator)
    , calculatorWidget_(calculator_ != nullptr ? calculator_->firstSetWidget() : nullptr)
    , keeper_(
          setup.dataFolder, [this] { return listToKeep(); }, setup.lock) {
    // A window to a screen reader, which Qt would take for a filler.
    PresentAs(*this, QAccessible::Window);
    setObjectName(QStringLiteral("TimeSum"));
    setWindowTitle(QString::fromLatin1(kCaption));
    nextPart_ = new QTimer(this);
    nextPart_->setSingleShot(true);
    nextPart_->setInterval(0);
    connect(nextPart_, &QTimer::timeout, this, &TimeSumWindow::readPart);
    build();
    chainTabOrder();
    readEveryLine(PlainNumbers::NotCounted);

    connect(&keeper_, &ListKeeper::keepingFailed, this,
            [this] { messages_.show(this, NotKeptMessage(keeper_.storage().path())); });
    // Ended by File > Exit or by the session, the program keeps the list
    // before the windows go.
    connect(qApp, &QCoreApplication::aboutToQuit, &keeper_, &ListKeeper::keepNow);
    if (calculatorWidget_ != nullptr) {
        // Send To Calculator is disabled once the calculator has gone.
        connect(calculatorWidget_, &QObject::destroyed, this,
                [this] { QTimer::singleShot(0, this, [this] { write(shown_); }); });
    }

    restore();
    setMinimumSize(ToPixels(kLeastClient).size());
    resize(ToPixels(kStartClient).size());
    CenterOnScreen(this);
    durations_->setFocus();
}

TimeSumWindow::~TimeSumWindow() {
    keeper_.keepNow();
}

void TimeSumWindow::build() {
    const int edge = TwipsToPixels(kEdgeTwips);
    const int gap = TwipsToPixels(kGapTwips);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(edge, edge, edge, edge);
    layout->setSpacing(gap);

    noteBar_ = new QFrame(this);
    noteBar_->setObjectName(QString::fromLatin1(kListNoteBar));
    noteBar_->setFrameShape(QFrame::StyledPanel);
    auto *bar = new QVBoxLayout(noteBar_);
    bar->setSpacing(gap);
    listNote_ = MakeLabel(noteBar_, kListNote);
    listNote_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    listNote_->setWordWrap(true);
    bar->addWidget(listNote_);
    auto *barButtons = new QHBoxLayout;
    barButtons->setSpacing(gap);
    barButtons->addStretch(1);
    const int height = TwipsToPixels(kControlHeight);
    takeOver_ = MakeButton(noteBar_, kTakeOver);
    startSeparate_ = MakeButton(noteBar_, kStartSeparate);
    for (QPushButton *button : {takeOver_, startSeparate_}) {
        button->setMinimumHeight(height);
        // Hidden until another copy holds the list, each is given now the
        // size the layout gives it once shown.
        button->resize(button->sizeHint().expandedTo(QSize(0, height)));
        barButtons->addWidget(button);
    }
    bar->addLayout(barButtons);
    // The list is kept, as a rule: the note is shown when it is not.
    noteBar_->hide();
    layout->addWidget(noteBar_);
    connect(takeOver_, &QPushButton::clicked, this, &TimeSumWindow::takeOver);
    connect(startSeparate_, &QPushButton::clicked, this, &TimeSumWindow::startSeparateList);

    QLabel *durationsCaption = MakeLabel(this, kDurationsCaption);
    durations_ = new LinesEditor(this);
    durations_->setObjectName(QString::fromLatin1(kDurations.name));
    durations_->setToolTip(QString::fromLatin1(kDurations.tooltip));
    durations_->setAccessibleName(QString::fromLatin1(kDurations.accessibleName));
    durations_->setFont(MakeFont(kListFont));
    durations_->verticalScrollBar()->setAccessibleName(QStringLiteral("Durations, up and down"));
    durations_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Durations, sideways"));
    durations_->drawReadingsOf(lines_);
    durationsCaption->setBuddy(durations_);
    layout->addWidget(durationsCaption);
    layout->addWidget(durations_, 1);
    connect(durations_->document(), &QTextDocument::contentsChange, this,
            &TimeSumWindow::linesChanged);
    connect(durations_, &QPlainTextEdit::cursorPositionChanged, this,
            &TimeSumWindow::describeCurrentLine);
    connect(durations_, &LinesEditor::filesDropped, this, &TimeSumWindow::insertFiles);

    // What the lines came to, and the two choices of how they are read one
    // under the other at the right.
    auto *choices = new QGridLayout;
    choices->setHorizontalSpacing(gap);
    choices->setVerticalSpacing(gap);
    notCounted_ = MakeLabel(this, kNotCounted);
    notCounted_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    goToNotCounted_ = MakeButton(this, kGoToNotCounted);
    goToNotCounted_->setMinimumHeight(height);
    connect(goToNotCounted_, &QPushButton::clicked, this, &TimeSumWindow::goToNotCounted);
    QLabel *plainCaption = MakeLabel(this, kPlainCaption);
    plain_ = MakeChoiceList(
        this, plainCaption,
        {kPlainName, kPlainTooltip, kPlainAccessibleName, kButtonFont, kControlHeight});
    for (const char *item : kPlainItems) {
        plain_->addItem(QString::fromLatin1(item));
    }
    connect(plain_, &QComboBox::currentIndexChanged, this,
            [this](int index) { readEveryLine(PlainOfItem(index)); });
    QLabel *colonCaption = MakeLabel(this, kColonCaption);
    colon_ = MakeChoiceList(
        this, colonCaption,
        {kColonName, kColonTooltip, kColonAccessibleName, kButtonFont, kControlHeight});
    for (const ColonTimesForm &form : kColonTimesForms) {
        colon_->addItem(ToQString(form.name));
    }
    // The choice is kept with the list, as a change of its lines is.
    connect(colon_, &QComboBox::currentIndexChanged, this, [this](int index) {
        readEveryLine(ColonOfItem(index));
        keeper_.changed();
    });
    choices->addWidget(notCounted_, 0, 0);
    choices->addWidget(goToNotCounted_, 0, 1);
    choices->setColumnStretch(2, 1);
    choices->addWidget(plainCaption, 0, 3);
    choices->addWidget(plain_, 0, 4);
    choices->addWidget(colonCaption, 1, 3);
    choices->addWidget(colon_, 1, 4);
    layout->addLayout(choices);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(gap);
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        const ResultRow &row = kResults[i];
        QLabel *caption = MakeLabel(this, row.caption);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        results_[i] = MakeTextBox(this, row.field, kFieldStyle);
        results_[i]->setMinimumHeight(height);
        caption->setBuddy(results_[i]);
        grid->addWidget(caption, row.row, 2 * row.column);
        grid->addWidget(results_[i], row.row, 2 * row.column + 1);
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(gap);
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        actions_[i] = MakeButton(this, kActions[i]);
        actions_[i]->setMinimumHeight(height);
        buttons->addWidget(actions_[i]);
        if (i == kSendTotal) {
            buttons->addStretch(1);
        }
    }
    layout->addLayout(buttons);
    connect(actions_[kCopyTotal], &QPushButton::clicked, this, &TimeSumWindow::copyTotal);
    connect(actions_[kSendTotal], &QPushButton::clicked, this, &TimeSumWindow::sendTotal);
    connect(actions_[kOpenList], &QPushButton::clicked, this, &TimeSumWindow::openList);
    connect(actions_[kSaveList], &QPushButton::clicked, this, &TimeSumWindow::saveList);
    connect(actions_[kClearList], &QPushButton::clicked, this, [this] { replaceList({}); });
}

void TimeSumWindow::chainTabOrder() {
    // In reading order: the note's buttons above the list, when they are
    // shown; the list, where the first refusal is and what the list counts,
    // the results, then what can be done with them.
    QList<QWidget *> chain{takeOver_, startSeparate_, durations_, goToNotCounted_, plain_, colon_};
    for (const Result result :
         {kTotal, kInHours, kAverage, kInMinutes, kLinesCounted, kInSeconds}) {
        chain.append(results_[result]);
    }
    chain.append(QList<QWidget *>(actions_.cbegin(), actions_.cend()));
    SetTabOrder(chain);
}

void TimeSumWindow::restore() {
    if (keeper_.take()) {
        restoreMessage_ = readKeptList();
        return;
    }
    showHeldElsewhere(ListUse::OpenElsewhere);
}

void TimeSumWindow::showKept(const KeptList &list) {
    // Chosen while the lines shown are those before, which are read again;
    // the kept ones are read once, as they go in.
    if (list.colon != lines_.colon()) {
        readEveryLine(list.colon);
    }
    durations_->setPlainText(list.lines);
    durations_->moveCursor(QTextCursor::End);
}

void TimeSumWindow::showHeldElsewhere(ListUse use) {
    showKept(keeper_.storage().look());
    readRest();
    write(ShownFor(lines_, use));
}

std::optional<Message> TimeSumWindow::readKeptList() {
    Restored restored = keeper_.restore();
    const auto *unreadable = std::get_if<UnreadableList>(&restored);
    // The kept list is where the window's history begins: nothing to undo,
    // and nothing new to keep.
    showKept(unreadable != nullptr ? KeptList{} : std::get<KeptList>(restored));
    keeper_.keptAlready();
    if (unreadable != nullptr) {
        return UnreadableListMessage(*unreadable);
    }
    return std::nullopt;
}

void TimeSumWindow::takeOver() {
    if (!keeper_.take()) {
        showHeldElsewhere(ListUse::StillOpenElsewhere);
        return;
    }
    // The other copy saved its list as it let it go: what it had last, and
    // not what this window showed when it opened.
    const std::optional<Message> message = readKeptList();
    readRest();
    write(ShownFor(lines_, ListUse::Kept));
    durations_->setFocus(Qt::OtherFocusReason);
    if (message) {
        messages_.show(this, *message);
    }
}

void TimeSumWindow::startSeparateList() {
    readRest();
    write(ShownFor(lines_, ListUse::Separate));
    // Empty, as one edit: Undo brings back the lines shown, to go on from.
    replaceList({});
    durations_->document()->setModified(false);
}

void TimeSumWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (restoreMessage_) {
        showLater(*restoreMessage_);
        restoreMessage_.reset();
    }
}

void TimeSumWindow::closeEvent(QCloseEvent *event) {
    const bool kept = keeper_.keepNow();
    const bool separateUnsaved = shown_.use == ListUse::Separate &&
                                 durations_->document()->isModified() &&
                                 !durations_->document()->isEmpty();
    if ((kept && !separateUnsaved) || closeRefused_) {
        QWidget::closeEvent(event);
        return;
    }
    // The list exists nowhere else: the first close leaves the window open,
    // with a message that offers Save As; closing again lets it go.
    closeRefused_ = true;
    event->ignore();
    messages_.show(this, kept ? SeparateListMessage() : NotKeptMessage(keeper_.storage().path()));
}

void TimeSumWindow::keyPressEvent(QKeyEvent *event) {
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

void TimeSumWindow::linesChanged(int position, int /*removed*/, int added) {
    // The lines the change touched, as the document now has them: from the
    // one it began in to the one it ended in. Before it they were as many,
    // less the lines it added.
    const QTextDocument *document = durations_->document();
    const QTextBlock firstBlock = document->findBlock(position);
    QTextBlock lastBlock = document->findBlock(position + added);
    if (!lastBlock.isValid()) {
        lastBlock = document->lastBlock();
    }
    const int first = firstBlock.blockNumber();
    const int last = lastBlock.blockNumber();
    const int linesBefore = static_cast<int>(lines_.size());
    const int replaced = last - first + 1 - (document->blockCount() - linesBefore);
    keeper_.changed();
    // A close refused before gave up only the lines it warned of: new ones
    // are warned of again.
    closeRefused_ = false;
    // A change that does not add up, which Qt should never report, is met
    // by reading every line.
    if (!firstBlock.isValid() || replaced < 0 || first + replaced > linesBefore) {
        readEveryLine(lines_.plain());
        return;
    }
    const auto from = static_cast<std::size_t>(first);
    const auto old = static_cast<std::size_t>(replaced);
    const auto count = static_cast<std::size_t>(last - first + 1);
    if (!readingsSettled() && count <= kPartLines &&
        (from + old <= unreadFirst_ || from >= unreadEnd_)) {
        // Typed beside the lines still unread: read at once, and the unread
        // lines move with it, so that typing does not start their reading
        // over.
        QByteArray texts;
        lines_.replace(from, old, Utf8Lines(*document, from, count, texts));
        if (from + old <= unreadFirst_) {
            unreadFirst_ = unreadFirst_ + count - old;
            unreadEnd_ = unreadEnd_ + count - old;
        }
        durations_->readingsColumn()->update();
        describeCurrentLine();
        return;
    }
    markUnread(from, old, count);
    readPart();
}

void TimeSumWindow::readEveryLine(PlainNumbers plain) {
    lines_.readAgain(plain, {});
    readEveryLineAgain();
}

void TimeSumWindow::readEveryLine(ColonTimes colon) {
    lines_.readAgain(colon, {});
    readEveryLineAgain();
}

void TimeSumWindow::readEveryLineAgain() {
    unreadFirst_ = 0;
    unreadEnd_ = 0;
    markUnread(0, 0, static_cast<std::size_t>(durations_->document()->blockCount()));
    readPart();
}

void TimeSumWindow::markUnread(std::size_t first, std::size_t replaced, std::size_t count) {
    lines_.replaceUnread(first, replaced, count);
    if (readingsSettled()) {
        unreadFirst_ = first;
        unreadEnd_ = first + count;
        return;
    }
    // One range from the first unread line to the last, in the lines' new
    // places: a line in between that was read already is read again.
    const std::size_t pastOld = first + replaced;
    const auto moved = [&](std::size_t line) { return line - replaced + count; };
    const std::size_t start = unreadFirst_ >= pastOld ? moved(unreadFirst_) : unreadFirst_;
    const std::size_t end = unreadEnd_ > pastOld ? moved(unreadEnd_) : std::min(unreadEnd_, first);
    unreadFirst_ = std::min(start, first);
    unreadEnd_ = std::min(std::max(end, first + count), lines_.size());
}

void TimeSumWindow::readPart() {
    const std::size_t count = std::min(unreadEnd_ - unreadFirst_, kPartLines);
    if (count > 0) {
        QByteArray texts;
        const std::vector<std::string_view> part =
            Utf8Lines(*durations_->document(), unreadFirst_, count, texts);
        lines_.replace(unreadFirst_, part.size(), part);
        unreadFirst_ += count;
    }
    durations_->readingsColumn()->update();
    if (unreadFirst_ < unreadEnd_) {
        nextPart_->start();
        return;
    }
    unreadFirst_ = 0;
    unreadEnd_ = 0;
    write(ShownFor(lines_, shown_.use));
    describeCurrentLine();
    emit linesRead();
}

void TimeSumWindow::readRest() {
    while (!readingsSettled()) {
        readPart();
    }
    nextPart_->stop();
}

void TimeSumWindow::goToNotCounted() {
    readRest();
    const std::optional<std::size_t> first = lines_.firstNotCounted();
    if (!first) {
        return;
    }
    const QTextBlock block = durations_->document()->findBlockByNumber(static_cast<int>(*first));
    QTextCursor cursor = durations_->textCursor();
    cursor.setPosition(block.position());
    durations_->setTextCursor(cursor);
    durations_->ensureCursorVisible();
    durations_->setFocus(Qt::OtherFocusReason);
}

void TimeSumWindow::copyTotal() {
    readRest();
    if (shown_.canCopyTotal) {
        QApplication::clipboard()->setText(ToQString(shown_.total));
    }
}

void TimeSumWindow::sendTotal() {
    readRest();
    if (!shown_.firstSet || calculatorWidget_ == nullptr) {
        return;
    }
    calculator_->receiveFirstSet(*shown_.firstSet);
    // The user goes on in the calculator.
    QWidget *main = calculatorWidget_->window();
    main->raise();
    main->activateWindow();
}

void TimeSumWindow::openList() {
    const QString path =
        dialogs_.fileToOpen(this, QStringLiteral("Open List"), dialogFolder_.start());
    if (path.isEmpty()) {
        return;
    }
    // Also when the file is no list: the right one is likely beside it.
    dialogFolder_.used(path);
    const auto read = ReadTextFile(path);
    if (const auto *problem = std::get_if<TextFileProblem>(&read)) {
        messages_.show(this, NotOpenedMessage(path, *problem));
        return;
    }
    replaceList(std::get<QString>(read));
}

void TimeSumWindow::saveList() {
    const QString path =
        dialogs_.fileToSave(this, QStringLiteral("Save List"), dialogFolder_.start());
    if (path.isEmpty()) {
        return;
    }
    if (!WriteTextFile(path, listText())) {
        // Not where the next Save As opens: the user cannot save there.
        messages_.show(this, NotSavedMessage(path));
        return;
    }
    dialogFolder_.used(path);
    // A separate list saved so may be closed without a word.
    durations_->document()->setModified(false);
}

void TimeSumWindow::insertFiles(const QStringList &paths) {
    // The editor is in the middle of the drop: the texts go in now, at the
    // cursor, and a message waits until the drop is over.
    QStringList texts;
    for (const QString &path : paths) {
        const auto read = ReadTextFile(path);
        if (const auto *problem = std::get_if<TextFileProblem>(&read)) {
            showLater(NotOpenedMessage(path, *problem));
            return;
        }
        texts << std::get<QString>(read);
    }
    // Each file's lines go in whole, none glued onto the line dropped on or
    // onto another file's last line, as one edit that Undo takes back.
    QString lines;
    for (const QString &text : texts) {
        // Each file goes in at the end of those before it.
        const bool atLineStart = lines.isEmpty() || EndsItsLastLine(Utf16(lines));
        lines += WithLineBreaks(text, {.atLineStart = atLineStart, .atLineEnd = true});
    }
    QTextCursor cursor = durations_->textCursor();
    cursor.insertText(WithLineBreaks(
        lines, {.atLineStart = cursor.atBlockStart(), .atLineEnd = cursor.atBlockEnd()}));
    durations_->setTextCursor(cursor);
}

void TimeSumWindow::replaceList(const QString &lines) {
    QTextCursor cursor = durations_->textCursor();
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(lines);
    cursor.endEditBlock();
    durations_->setTextCursor(cursor);
    durations_->setFocus(Qt::OtherFocusReason);
}

void TimeSumWindow::describeCurrentLine() {
    const int line = durations_->textCursor().blockNumber();
    // An unread line is described once it is read.
    if (line < 0 || static_cast<std::size_t>(line) >= lines_.size() ||
        (static_cast<std::size_t>(line) >= unreadFirst_ &&
         static_cast<std::size_t>(line) < unreadEnd_)) {
        return;
    }
    const QString description = ToQString(LineDescription(
        static_cast<std::size_t>(line), lines_.reading(static_cast<std::size_t>(line))));
    durations_->setAccessibleDescription(description);
    durations_->readingsColumn()->setAccessibleDescription(description);
}

QString TimeSumWindow::listText() const {
    // The raw text keeps every character as typed, as TextOfLines does, and
    // takes a tenth of a selection's time: 37 against 426 ms for 10^6 lines.
    return durations_->document()->toRawText().replace(QChar::ParagraphSeparator,
                                                       QLatin1Char('\n'));
}

KeptList TimeSumWindow::listToKeep() const {
    return {listText(), lines_.colon()};
}

void TimeSumWindow::showLater(const Message &message) {
    QTimer::singleShot(0, this, [this, message] { messages_.show(this, message); });
}

void TimeSumWindow::write(const SumShown &shown) {
    if (plain_->currentIndex() != ItemOfPlain(shown.plain)) {
        // The lines are read again by whoever changed the choice.
        const QSignalBlocker quiet(plain_);
        plain_->setCurrentIndex(ItemOfPlain(shown.plain));
    }
    if (colon_->currentIndex() != ItemOfColon(shown.colon)) {
        const QSignalBlocker quiet(colon_);
        colon_->setCurrentIndex(ItemOfColon(shown.colon));
    }
    // The choice is kept with the list, by the copy that holds it.
    colon_->setEnabled(!shown.listReadOnly);
    results_[kTotal]->write(ToQString(shown.total));
    results_[kInHours]->write(ToQString(shown.inHours));
    results_[kInMinutes]->write(ToQString(shown.inMinutes));
    results_[kInSeconds]->write(ToQString(shown.inSeconds));
    results_[kLinesCounted]->write(ToQString(shown.linesCounted));
    results_[kAverage]->write(ToQString(shown.average));
    notCounted_->setText(ToQString(shown.notCounted));
    goToNotCounted_->setEnabled(shown.canGoToNotCounted);
    actions_[kCopyTotal]->setEnabled(shown.canCopyTotal);
    QPushButton *send = actions_[kSendTotal];
    send->setEnabled(shown.firstSet.has_value() && calculatorWidget_ != nullptr);
    // Greyed, the button says why; a screen reader hears its tooltip as its
    // description.
    const QString sendTip = shown.notSendable.empty()
                                ? QString::fromLatin1(kActions[kSendTotal].tooltip)
                                : ToQString(shown.notSendable);
    if (send->toolTip() != sendTip) {
        send->setToolTip(sendTip);
    }
    listNote_->setText(ToQString(shown.listNote));
    // Hidden, without a text, the note is still in a screen reader's tree.
    listNote_->setAccessibleName(shown.listNote.empty() ? QString::fromLatin1(kListNoteName)
                                                        : QString());
    noteBar_->setVisible(!shown.listNote.empty());
    takeOver_->setVisible(shown.canTakeOver);
    startSeparate_->setVisible(shown.canTakeOver);
    if (durations_->isReadOnly() != shown.listReadOnly) {
        durations_->setReadOnly(shown.listReadOnly);
        if (shown.listReadOnly) {
            // The lines can still be gone through from the keyboard, each
            // line's reading heard.
            durations_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                Qt::TextSelectableByKeyboard);
        }
    }
    actions_[kOpenList]->setEnabled(!shown.listReadOnly);
    actions_[kClearList]->setEnabled(!shown.listReadOnly);
    shown_ = shown;
}

} // namespace hourvane
