#pragma once

#include "app/common/dialog_folder.h"
#include "app/common/message_sink.h"
#include "app/sum/list_keeper.h"
#include "app/sum/sum_layout.h"
#include "shown/sum_shown.h"
#include "sum/sum_lines.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace hourvane {

class FileDialogs;
class FirstSetReceiver;
class LinesEditor;
class TextBox;

// What the Time Sum works with besides its messages.
struct TimeSumSetup {
    // Where the list, and the folder Open and Save As last used, are kept
    // between runs.
    QString dataFolder;
    // Where Open and Save As ask which file.
    FileDialogs &dialogs;
    // Whose first set Send To Calculator fills, if any: the calculator,
    // which goes when the main window is closed.
    FirstSetReceiver *calculator = nullptr;
    // The claim of this copy of the program on the kept list, which tests
    // stand in for; by default the lock file beside the list.
    ListLock *lock = nullptr;
};

// The Time Sum: a list of durations, one a line, typed, pasted or opened
// from a text file, each line's reading beside it and their exact total
// below. The list is kept as it changes and comes back when the window
// opens again, also after the program was ended in any way. The kept list
// belongs to one running copy of the program at a time, from its window's
// opening to its closing: another copy's window shows it as last saved,
// unchanged, until it takes the list over or starts a separate one.
class TimeSumWindow : public QWidget {
    Q_OBJECT

public:
    TimeSumWindow(MessageSink &messages, const TimeSumSetup &setup);
    ~TimeSumWindow() override;

    LinesEditor *durations() const { return durations_; }
    TextBox *result(sum_layout::Result which) const { return results_.at(which); }
    QComboBox *plainNumbersList() const { return plain_; }
    QComboBox *colonTimesList() const { return colon_; }
    QLabel *notCountedLabel() const { return notCounted_; }
    QPushButton *goToNotCountedButton() const { return goToNotCounted_; }
    QPushButton *action(sum_layout::Action which) const { return actions_.at(which); }
    QFrame *listNoteBar() const { return noteBar_; }
    QLabel *listNoteLabel() const { return listNote_; }
    QPushButton *takeOverButton() const { return takeOver_; }
    QPushButton *startSeparateButton() const { return startSeparate_; }
    // The file the list is kept in.
    QString keptAt() const { return keeper_.storage().path(); }
    // Every line of the list has been read and the total written: a long
    // paste or list is read a part at a time, between which the window
    // paints and takes input.
    bool readingsSettled() const { return unreadFirst_ == unreadEnd_; }

signals:
    // The lines still unread after a change have all been read, and the
    // total is written.
    void linesRead();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Enter presses the focused button; the window has no default button.
    // Escape closes the window as its close box does, keeping the list.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void chainTabOrder();
    void restore();
    // Reads the kept list into the window, where its history begins; the
    // message to show when it could not be read.
    std::optional<Message> readKeptList();
    // Shows the lines of a kept list as read with its choice.
    void showKept(const KeptList &list);
    // Shows the kept list as last saved, while another copy holds it.
    void showHeldElsewhere(ListUse use);
    void takeOver();
    void startSeparateList();

    void linesChanged(int position, int removed, int added);
    // Every line read again, plain numbers in the unit given.
    void readEveryLine(PlainNumbers plain);
    // Every line read again, two parts of a clock form as the choice says.
    void readEveryLine(ColonTimes colon);
    // Every line of the list marked unread and read from the first part.
    void readEveryLineAgain();
    // Old lines [first, first + replaced) have given way to `count` lines,
    // to be read with any that were still unread.
    void markUnread(std::size_t first, std::size_t replaced, std::size_t count);
    // Reads the next part of the unread lines; the total is written once
    // none is left.
    void readPart();
    // Reads what is left at once, for what needs the total now.
    void readRest();
    void goToNotCounted();
    void copyTotal();
    void sendTotal();
    void openList();
    void saveList();
    void insertFiles(const QStringList &paths);
    // Replaces the whole list as one edit, which Undo takes back.
    void replaceList(const QString &lines);
    void describeCurrentLine();

    // The lines as kept and saved, each after the one before and a "\n".
    QString listText() const;
    // The list as kept: its lines and the choice kept with them.
    KeptList listToKeep() const;
    // Shows the message once the window can be seen, over it.
    void showLater(const Message &message);

    // The one writer of what the window shows; it writes only what changes.
    void write(const SumShown &shown);

    MessageSink &messages_;
    FileDialogs &dialogs_;
    DialogFolder dialogFolder_;
    FirstSetReceiver *calculator_;
    // The widget of calculator_, null once it has gone; calculator_ is used
    // only while it is not.
    QPointer<QWidget> calculatorWidget_;
    ListKeeper keeper_;
    SumLines lines_;
    // The lines [unreadFirst_, unreadEnd_) are yet to be read; they count
    // for nothing until then, and the total shown is the one before them.
    std::size_t unreadFirst_ = 0;
    std::size_t unreadEnd_ = 0;
    QTimer *nextPart_ = nullptr;
    // What write() last wrote.
    SumShown shown_;
    std::optional<Message> restoreMessage_;
    // Closing was refused once because the list could not be kept, or is
    // a separate one.
    bool closeRefused_ = false;

    QFrame *noteBar_ = nullptr;
    QLabel *listNote_ = nullptr;
    QPushButton *takeOver_ = nullptr;
    QPushButton *startSeparate_ = nullptr;

    LinesEditor *durations_ = nullptr;
    std::array<TextBox *, sum_layout::kResultCount> results_{};
    QComboBox *plain_ = nullptr;
    QComboBox *colon_ = nullptr;
    QLabel *notCounted_ = nullptr;
    QPushButton *goToNotCounted_ = nullptr;
    std::array<QPushButton *, sum_layout::kActionCount> actions_{};
};

} // namespace hourvane
