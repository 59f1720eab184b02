#pragma once

#include <QDialog>
#include <array>

class QPushButton;

namespace hourvane {

class LinkLabel;
class MessageSink;
class OsServices;

// The About window: title and version, the feedback address as a mail link,
// and a button that starts the system-information tool. Modeless, without an
// owner, kept out of the taskbar.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    AboutWindow(MessageSink &messages, OsServices &os);

    QWidget *iconBox() const { return iconBox_; }
    LinkLabel *feedbackLink() const { return feedbackLink_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *sysInfoButton() const { return sysInfoButton_; }

    // "mailto:" with the feedback address and the subject.
    static QString mailLink();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The colours taken from the palette: the separator lines and the link.
    void applyPaletteColours();
    void startSysInfo();
    void openMailLink();

    MessageSink &messages_;
    OsServices &os_;
    QWidget *iconBox_ = nullptr;
    LinkLabel *feedbackLink_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *sysInfoButton_ = nullptr;
    std::array<QWidget *, 2> lines_{};
};

} // namespace hourvane
