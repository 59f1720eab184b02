#pragma once

#include "app/common/dialog_folder.h"
#include "app/common/message_sink.h"
#include "app/timesheet/sheet_keeper.h"
#include "app/timesheet/timesheet_layout.h"
#include "shown/timesheet_shown.h"

#include <QWidget>
#include <array>
#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hourvane {

class FileDialogs;
class SheetModel;
class SheetTable;
class TextBox;

// What the Timesheet works with besides its messages.
struct TimesheetSetup {
    // Where the sheet, its settings and the folder the file dialogs last
    // used are kept between runs.
    QString dataFolder;
    // Where Open, Save As and Export CSV ask which file.
    FileDialogs &dialogs;
    // The claim of this copy of the program on the kept sheet, which tests
    // stand in for; by default the lock file beside the sheet.
    ListLock *lock = nullptr;
};

// The Timesheet: rows of clock times, in and out with a break, each row's
// worked time beside it and the sheet's totals below under its rounding and
// overtime rules; a clock strip for a time plus a duration and the span
// between two times. The sheet and its settings are kept as they change
// and come back when the window opens again, also after the program was
// ended in any way; while another running copy holds them, the window shows
// them as last saved and read-only.
class TimesheetWindow : public QWidget {
    Q_OBJECT

public:
    TimesheetWindow(MessageSink &messages, const TimesheetSetup &setup);
    ~TimesheetWindow() override;

    SheetTable *sheet() const { return table_; }
    SheetModel *rows() const { return model_; }
    TextBox *result(timesheet_layout::Result which) const { return results_.at(which); }
    QLabel *totalsNote() const { return totalsNote_; }
    QComboBox *roundingStep() const { return step_; }
    QComboBox *roundingMode() const { return mode_; }
    TextBox *dailyThreshold() const { return daily_; }
    TextBox *weeklyThreshold() const { return weekly_; }
    TextBox *clockTime() const { return clockTime_; }
    QRadioButton *clockAdd() const { return clockAdd_; }
    QRadioButton *clockSubtract() const { return clockSubtract_; }
    TextBox *clockStep() const { return clockStep_; }
    TextBox *reached() const { return reached_; }
    TextBox *reachedDays() const { return reachedDays_; }
    TextBox *spanFrom() const { return spanFrom_; }
    TextBox *spanTo() const { return spanTo_; }
    TextBox *span() const { return span_; }
    QLabel *clockNote() const { return clockNote_; }
    QLabel *sheetNote() const { return sheetNote_; }
    QPushButton *takeOverButton() const { return takeOver_; }
    QPushButton *action(timesheet_layout::Action which) const { return actions_.at(which); }
    // The file the sheet is kept in.
    QString keptAt() const { return keeper_.storage().path(); }

protected:
    void showEvent(QShowEvent *event) override;
    // Keeps the sheet; a sheet that could not be kept keeps the window open
    // once, with a message.
    void closeEvent(QCloseEvent *event) override;
    // Enter presses the focused button; Escape closes the window.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void buildSettings(QBoxLayout &layout);
    void buildTotals(QBoxLayout &layout);
    void buildClock(QBoxLayout &layout);
    void buildActions(QBoxLayout &layout);
    void chainTabOrder();

    // Shows the sheet kept last time, or as last saved while another copy
    // holds it.
    void restore();
    // Shows the sheet kept last time, once this copy holds it; the message
    // that says it could not be read, if so.
    std::optional<Message> readKeptSheet();
    // Shows the sheet as last saved by the copy that holds it.
    void showHeldElsewhere(SheetUse use);
    // Takes the sheet over from a copy that has let it go.
    void takeOver();
    void showKept(const KeptTimesheet &kept);
    KeptTimesheet sheetToKeep() const;

    SheetSettings settings() const;
    ClockInputs clockInputs() const;
    // The settings have changed: the rows are counted again by them.
    void settingsChanged();
    // Makes what the window shows afresh from the sheet and the fields.
    void showAfresh();

    void copyTotals();
    void exportCsv();
    void openSheet();
    void saveSheet();
    void clearSheet();

    void write(const TimesheetShown &shown);

    MessageSink &messages_;
    FileDialogs &dialogs_;
    DialogFolder dialogFolder_;
    SheetKeeper keeper_;
    std::optional<Message> restoreMessage_;
    // Closing was refused once because the sheet could not be kept, or the
    // sheet was saved with Save As since: the next close lets it go.
    bool closeRefused_ = false;
    SheetUse use_ = SheetUse::Kept;
    TimesheetShown shown_;

    SheetModel *model_ = nullptr;
    SheetTable *table_ = nullptr;
    QLabel *sheetNote_ = nullptr;
    QPushButton *takeOver_ = nullptr;
    QComboBox *step_ = nullptr;
    QComboBox *mode_ = nullptr;
    TextBox *daily_ = nullptr;
    TextBox *weekly_ = nullptr;
    std::array<TextBox *, timesheet_layout::kResultCount> results_{};
    QLabel *totalsNote_ = nullptr;
    TextBox *clockTime_ = nullptr;
    QRadioButton *clockAdd_ = nullptr;
    QRadioButton *clockSubtract_ = nullptr;
    TextBox *clockStep_ = nullptr;
    TextBox *reached_ = nullptr;
    TextBox *reachedDays_ = nullptr;
    TextBox *spanFrom_ = nullptr;
    TextBox *spanTo_ = nullptr;
    TextBox *span_ = nullptr;
    QLabel *clockNote_ = nullptr;
    std::array<QPushButton *, timesheet_layout::kActionCount> actions_{};
};

} // namespace hourvane
