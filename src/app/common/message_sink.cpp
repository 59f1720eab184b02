#include "app/common/message_sink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QWindow>

namespace hourvane {
namespace {

// On Wayland Qt draws the title bar itself (its "bradient" decoration): a
// 3-pixel border round the window, the title in the application's font at 14
// pixels, centred over the whole bar, and visible only left of the minimise,
// maximise and close buttons, which take 72 pixels at the right edge and 5
// more before them. Centred, the title needs that room on both sides.
constexpr int kDecorationBorder = 3;
constexpr int kDecorationTitlePixels = 14;
constexpr int kDecorationButtonsRoom = 72 + 5;

bool QtDrawsTheTitleBar() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The client width at which Qt's own title bar shows the whole title.
int WidthShowingTitle(const QString &title) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(kDecorationTitlePixels);
    const int titleWidth = QFontMetrics(font).horizontalAdvance(title);
    return titleWidth + 2 * kDecorationButtonsRoom - 2 * kDecorationBorder;
}

// QMessageBox sizes itself, each time it lays itself out, to the least width
// its grid of icon, text and buttons needs. An empty row as wide as the title
// needs makes the grid need that too.
void MakeRoomForTitle(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    const int room = WidthShowingTitle(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, const Message &message) {
    const auto icon =
        message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon;
    auto box =
        std::make_unique<QMessageBox>(icon, message.title, message.text, QMessageBox::Ok, parent);
    if (QtDrawsTheTitleBar()) {
        MakeRoomForTitle(*box);
    }
    // The transient child of its window, which the window system keeps above
    // that window and, where the compositor places windows itself, may put
    // over it.
    if (parent != nullptr) {
        box->winId();
        box->windowHandle()->setTransientParent(parent->window()->windowHandle());
    }
    return box;
}

void BoxMessageSink::show(QWidget *parent, const Message &message) {
    // The window that shows the box, and its control that has the keyboard.
    const QPointer<QWidget> window = parent != nullptr ? parent->window() : nullptr;
    const QPointer<QWidget> focused = window != nullptr ? window->focusWidget() : nullptr;
    MakeMessageBox(parent, message)->exec();
    // Window managers need not give the keyboard back to the window that
    // showed a box once it closes (openbox gives it to no utility window such
    // as About), so the window asks for it, for the control that had it.
    if (window != nullptr) {
        window->activateWindow();
        if (focused != nullptr) {
            focused->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

void BoxMessageSink::beep() {
    QApplication::beep();
}

} // namespace hourvane
