#include "app/about/about_window.h"

#include "app/about/about_layout.h"
#include "app/about/feedback_address.h"
#include "app/resources/program_icon.h"
#include "app/services/os_services.h"
#include "app/shell/message_sink.h"
#include "app/widgets/contrast.h"
#include "app/widgets/controls.h"
#include "app/widgets/core_text.h"
#include "app/widgets/focus_frame.h"
#include "app/widgets/keys.h"
#include "app/widgets/maximise_guard.h"
#include "app/widgets/window_placement.h"
#include "platform/sys_info.h"

#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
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
// scale, so it stays crisp.
class PictureBox final : public QWidget {
public:
    PictureBox(const QIcon &icon, QWidget *parent)
        : QWidget(parent)
        , icon_(icon) {}

protected:
    void paintEvent(QPaintEvent *) override {
        {
            QPainter painter(this);
            icon_.paint(&painter, rect());
        }
        // It is a tab stop; the keyboard's place must show.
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

// Space and Enter open a focused link, as they press a focused button.
bool OpensLink(const QKeyEvent &key) {
    return IsPlainEnter(key) || (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier);
}

} // namespace

AboutWindow::AboutWindow(MessageSink &messages, OsServices &os)
    : QDialog(nullptr)
    , messages_(messages)
    , os_(os) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Hourvane v2"));
    // A tool window stays out of the taskbar; the dialog border has only the
    // close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Qt leaves tool windows out of the count of open windows; this one
    // counts, so the program keeps running while it is open and ends when it
    // is the last window closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    KeepFromBeingMaximised(*this);
    setWindowIcon(ProgramIcon());

    iconBox_ = new PictureBox(ProgramIcon(), this);
    iconBox_->setObjectName(QStringLiteral("picIcon"));
    iconBox_->setGeometry(ToPixels(kIconBox));
    iconBox_->setFocusPolicy(Qt::StrongFocus);
    iconBox_->setAccessibleName(QStringLiteral("Program icon"));

    // The title is in the window's text colour, black on the usual light
    // window and legible on a dark one.
    MakeLabel(this, kTitle);
    MakeLabel(this, kVersion);
    MakeLabel(this, kFeedbackCaption);
    feedbackLink_ = MakeLabel(this, kFeedbackLink);
    feedbackLink_->setCursor(Qt::PointingHandCursor);
    // A name of its own would hide the address from a screen reader.
    feedbackLink_->setAccessibleName(QStringLiteral("Feedback address, ") +
                                     QString::fromUtf8(kFeedbackAddress));
    // Reached by Tab after the buttons, so the mail link works from the
    // keyboard too: Space or Enter opens it.
    feedbackLink_->setFocusPolicy(Qt::StrongFocus);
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
    case QEvent::MouseButtonRelease: {
        // One click on the address suffices: the button going up over it.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            feedbackLink_->rect().contains(mouse->position().toPoint())) {
            openMailLink();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (OpensLink(*static_cast<QKeyEvent *>(event))) {
            openMailLink();
            return true;
        }
        break;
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
