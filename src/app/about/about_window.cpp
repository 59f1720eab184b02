#include "app/about/about_window.h"

#include "app/about/feedback_address.h"
#include "app/about/os_services.h"
#include "app/platform/sys_info.h"
#include "app/resources/program_icon.h"
#include "app/shell/message_sink.h"
#include "app/widgets/controls.h"
#include "app/widgets/window_placement.h"

#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace hourvane {
namespace {

constexpr Place kClientArea{0, 0, 5730, 2505};

constexpr FontSpec kTitleFont{Face::Sans, 13.5, true};
constexpr FontSpec kLabelFont{Face::Sans, 9.75, true};
constexpr FontSpec kLinkFont{Face::Sans, 9.75, true, false, true};
constexpr FontSpec kButtonFont{Face::Sans, 8.25};

constexpr Place kPicIcon{240, 240, 540, 540};

constexpr LabelSpec kLblTitle{"lblTitle", "Hourvane v2", {1050, 120, 3885, 405}, kTitleFont};
constexpr LabelSpec kLblVersion{"lblVersion", "Version 2.0", {1080, 600, 1365, 225}, kLabelFont};
constexpr LabelSpec kLabel2{
    "Label2", "Send comments or feedback to", {120, 960, 5415, 255}, kLabelFont};
// Made after Label2, so that it lies above it.
constexpr LabelSpec kLabel3{
    "Label3", kFeedbackAddress, {3480, 949, 2175, 255}, kLinkFont, "Click Once"};

// A separator line from its left end to its right end at one height, in
// twips, drawn so many pixels wide.
struct LineSpec {
    const char *name;
    int left;
    int right;
    int top;
    int pixels;
    QRgb colour;
};

// Both run past the right edge of the client area and end there.
constexpr LineSpec kLines[] = {
    {"Line1(0)", 0, 5760, 1320, 2, qRgb(255, 255, 255)},
    {"Line1(1)", 0, 5760, 1440, 1, qRgb(128, 128, 128)},
};

constexpr ButtonSpec kCmdOK{"cmdOK", "OK", {4245, 1560, 1260, 345}, kButtonFont};
constexpr ButtonSpec kCmdSysInfo{
    "cmdSysInfo", "&System Info...", {4260, 2040, 1245, 345}, kButtonFont};

// A picture box that draws its icon at the size of the box and the screen's
// scale, so it stays crisp.
class PictureBox final : public QWidget {
public:
    PictureBox(const QIcon &icon, QWidget *parent)
        : QWidget(parent)
        , icon_(icon) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        icon_.paint(&painter, rect());
    }

private:
    QIcon icon_;
};

void MakeLine(QWidget *parent, const LineSpec &row) {
    auto *line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(row.name));
    line->setGeometry(TwipsToPixels(row.left), TwipsToPixels(row.top),
                      TwipsToPixels(row.right - row.left), row.pixels);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(row.colour));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}

void SetTextColour(QLabel *label, const QColor &colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The address with the keyboard focus is drawn as a selection, in the
// highlighted-text colour on the highlight; without it, as a link in the
// highlight colour on the window.
void ShowLinkFocus(QLabel *link, bool focused) {
    const QPalette window = link->parentWidget()->palette();
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText,
                     window.color(focused ? QPalette::HighlightedText : QPalette::Highlight));
    palette.setColor(QPalette::Window, window.color(QPalette::Highlight));
    link->setPalette(palette);
    link->setAutoFillBackground(focused);
}

// Space and Enter open a focused link, as they press a focused button.
bool OpensLink(const QKeyEvent &key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
            key.key() == Qt::Key_Enter);
}

} // namespace

frmAbout::frmAbout(MessageSink &messages, OsServices &os)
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
    setWindowIcon(ProgramIcon());

    picIcon_ = new PictureBox(ProgramIcon(), this);
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    picIcon_->setGeometry(ToPixels(kPicIcon));
    picIcon_->setFocusPolicy(Qt::StrongFocus);
    picIcon_->setAccessibleName(QStringLiteral("Program icon"));

    SetTextColour(MakeLabel(this, kLblTitle), Qt::black);
    MakeLabel(this, kLblVersion);
    MakeLabel(this, kLabel2);
    label3_ = MakeLabel(this, kLabel3);
    ShowLinkFocus(label3_, false);
    label3_->setCursor(Qt::PointingHandCursor);
    // A name of its own would hide the address from a screen reader.
    label3_->setAccessibleName(QStringLiteral("Feedback address, ") +
                               QString::fromUtf8(kFeedbackAddress));
    // Reached by Tab after the buttons, so the mail link works from the
    // keyboard too: Space or Enter opens it.
    label3_->setFocusPolicy(Qt::StrongFocus);
    label3_->installEventFilter(this);
    for (const LineSpec &line : kLines) {
        MakeLine(this, line);
    }

    cmdOK_ = MakeButton(this, kCmdOK);
    cmdSysInfo_ = MakeButton(this, kCmdSysInfo);
    // Enter presses the focused button, and cmdOK wherever else the focus is;
    // Escape rejects the dialog, which closes it as cmdOK does.
    cmdOK_->setAutoDefault(true);
    cmdOK_->setDefault(true);
    cmdSysInfo_->setAutoDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSysInfo_, &QPushButton::clicked, this, &frmAbout::startSysInfo);
    SetTabOrder({cmdOK_, picIcon_, cmdSysInfo_, label3_});

    const QRect area = ToPixels(kClientArea);
    setFixedSize(area.width(), area.height());
    CenterOnScreen(this);
    cmdOK_->setFocus();
}

QString frmAbout::mailLink() {
    return QStringLiteral("mailto:") + QString::fromUtf8(kFeedbackAddress) +
           QStringLiteral("?subject=Hourvane%20v2%20Feedback");
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event) {
    if (watched != label3_) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // One click on the address suffices: the button going up over it.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            label3_->rect().contains(mouse->position().toPoint())) {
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
        ShowLinkFocus(label3_, true);
        break;
    case QEvent::FocusOut:
        ShowLinkFocus(label3_, false);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::startSysInfo() {
    const SysInfoOutcome outcome = StartSysInfo({os_.registry(), os_.programs(), os_.files()});
    if (outcome.message) {
        messages_.show(this, {QString::fromStdString(outcome.message->title),
                              QString::fromStdString(outcome.message->text), MessageIcon::None});
    }
}

void frmAbout::openMailLink() {
    os_.links().open(mailLink().toLocal8Bit().toStdString(), NativeWindow{winId()});
}

} // namespace hourvane
