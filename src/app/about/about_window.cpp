#include "app/about/about_window.h"

#include "app/about/about_layout.h"
#include "app/about/feedback_address.h"
#include "app/common/message_sink.h"
#include "app/resources/program_icon.h"
#include "app/services/os_services.h"
#include "app/widgets/accessible_roles.h"
#include "app/widgets/contrast.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/focus_frame.h"
#include "app/widgets/link_label.h"
#include "app/widgets/window_placement.h"
#include "platform/sys_info.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace hourvane {
namespace {

using namespace about_layout;

// The one message of the window, plain, under the program's title.
const QString kProgramTitle = QStringLiteral("Hourvane v2");
const QString kSysInfoUnavailable =
    QStringLiteral("System Information Is Unavailable At This Time");

// A picture box that draws its icon at the size of the box and the screen's
// scale, so it stays crisp. It is a tab stop between OK and System Info, on
// which Enter closes the window as on OK; so a screen reader hears it as the
// picture it is, by its name, where Qt would give it no role at all.
class PictureBox final : public QWidget {
public:
    PictureBox(const QIcon &icon, QWidget *parent)
        : QWidget(parent)
        , icon_(icon) {
        PresentAs(*this, QAccessible::Graphic);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Program icon"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        {
            QPainter painter(this);
            icon_.paint(&painter, rect());
        }
        // The keyboard's place must show.
        DrawFocusFrame(*this);
    }

private:
    QIcon icon_;
};

QWidget *MakeLine(QWidget *parent, const LineSpec &row) {
    auto *line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(row.name));
    line->setGeometry(TwipsToPixels(row.left), TwipsToPixels(row.top),
                      TwipsToPixels(row.right - row.left), row.pixels);
    line->setAutoFillBackground(true);
    MarkAsDecoration(*line);
    return line;
}

void ColourLine(QWidget *line, const LineSpec &row, const QPalette &window) {
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window,
                     IsDarkPalette(window) ? window.color(row.darkRole) : QColor(row.colour));
    line->setPalette(palette);
}

// The link's colour on the window: the highlight colour, unless the palette
// makes that too dark or too pale to read there (a dark theme's highlight is
// meant to lie behind text), then the palette's link colour, and failing
// that its text colour.
QColor LinkColour(const QPalette &window) {
    const QColor background = window.color(QPalette::Window);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::Link}) {
        if (ContrastRatio(window.color(role), background) >= kLegibleContrast) {
            return window.color(role);
        }
    }
    return window.color(QPalette::WindowText);
}

// The address with the keyboard focus is drawn as a selection, in the
// highlighted-text colour on the highlight; without it, as a link on the
// window.
void ShowLinkFocus(QLabel *link, bool focused) {
    const QPalette window = link->parentWidget()->palette();
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText,
                     focused ? window.color(QPalette::HighlightedText) : LinkColour(window));
    palette.setColor(QPalette::Window, window.color(QPalette::Highlight));
    link->setPalette(palette);
    link->setAutoFillBackground(focused);
}

} // namespace

AboutWindow::AboutWindow(MessageSink &messages, OsServices &os)
    : QDialog(nullptr)
    , messages_(messages)
    , os_(os) {
    // A dialog to a screen reader, which leaves its icon and lines out.
    PresentAs(*this, QAccessible::Dialog);
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Hourvane v2"));
    UseFixedDialogFrame(this);
    // Qt leaves tool windows out of the count of open windows; this one
    // counts, so the program keeps running while it is open and ends when it
    // is the last window closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowIcon(ProgramIcon());

    iconBox_ = new PictureBox(ProgramIcon(), this);
    iconBox_->setObjectName(QStringLiteral("picIcon"));
    iconBox_->setGeometry(ToPixels(kIconBox));

    // The title is in the window's text colour, black on the usual light
    // window and legible on a dark one.
    MakeLabel(this, kTitle);
    MakeLabel(this, kVersion);
    MakeLabel(this, kFeedbackCaption);
    // Reached by Tab after the buttons, so the mail link works from the
    // keyboard too: Space or Enter opens it. A screen reader hears what it
    // does, and the address as its description, in place of the tooltip's
    // "Click Once".
    feedbackLink_ = MakeLink(this, kFeedbackLink);
    feedbackLink_->setAccessibleName(QStringLiteral("Send feedback by mail"));
    feedbackLink_->setAccessibleDescription(QStringLiteral("Opens a new mail message to ") +
                                            QString::fromUtf8(kFeedbackAddress));
    connect(feedbackLink_, &LinkLabel::activated, this, &AboutWindow::openMailLink);
    feedbackLink_->installEventFilter(this);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        lines_[i] = MakeLine(this, kLines[i]);
    }
    applyPaletteColours();

    okButton_ = MakeButton(this, kOk);
    sysInfoButton_ = MakeButton(this, kSysInfo);
    // Enter presses the focused button, and cmdOK wherever else the focus is;
    // Escape rejects the dialog, which closes it as cmdOK does.
    okButton_->setAutoDefault(true);
    okButton_->setDefault(true);
    sysInfoButton_->setAutoDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(sysInfoButton_, &QPushButton::clicked, this, &AboutWindow::startSysInfo);
    SetTabOrder({okButton_, iconBox_, sysInfoButton_, feedbackLink_});

    const QRect area = ToPixels(kClientArea);
    setFixedSize(area.width(), area.height());
    CenterOnScreen(this);
    okButton_->setFocus();
}

void AboutWindow::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // The desktop's theme changed while the window was open.
    if (event->type() == QEvent::PaletteChange) {
        applyPaletteColours();
    }
}

void AboutWindow::applyPaletteColours() {
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        ColourLine(lines_[i], kLines[i], palette());
    }
    ShowLinkFocus(feedbackLink_, feedbackLink_->hasFocus());
}

QString AboutWindow::mailLink() {
    return QStringLiteral("mailto:") + QString::fromUtf8(kFeedbackAddress) +
           QStringLiteral("?subject=Hourvane%20v2%20Feedback");
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched != feedbackLink_) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        ShowLinkFocus(feedbackLink_, true);
        break;
    case QEvent::FocusOut:
        ShowLinkFocus(feedbackLink_, false);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::startSysInfo() {
    const SysInfoOutcome outcome = StartSysInfo({os_.registry(), os_.programs(), os_.files()});
    if (outcome == SysInfoOutcome::Unavailable) {
        messages_.show(this, {kProgramTitle, kSysInfoUnavailable, MessageIcon::None});
    }
}

void AboutWindow::openMailLink() {
    os_.links().open(mailLink().toLocal8Bit().toStdString(), NativeWindow{winId()});
}

} // namespace hourvane
