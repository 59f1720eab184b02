#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace hourvane {

class MessageSink;
class OsServices;

// The About window: title and version, the feedback address as a mail link,
// and a button that starts the system-information tool. Modeless, without an
// owner, kept out of the taskbar.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    frmAbout(MessageSink &messages, OsServices &os);

    QWidget *picIcon() const { return picIcon_; }
    QLabel *label3() const { return label3_; }
    QPushButton *cmdOK() const { return cmdOK_; }
    QPushButton *cmdSysInfo() const { return cmdSysInfo_; }

    // "mailto:" with the feedback address and the subject.
    static QString mailLink();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startSysInfo();
    void openMailLink();

    MessageSink &messages_;
    OsServices &os_;
    QWidget *picIcon_ = nullptr;
    QLabel *label3_ = nullptr;
    QPushButton *cmdOK_ = nullptr;
    QPushButton *cmdSysInfo_ = nullptr;
};

} // namespace hourvane
