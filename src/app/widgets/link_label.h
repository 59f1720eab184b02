#pragma once

#include <QLabel>

namespace hourvane {

// A label that works as a link: one click on it (the button going up over
// it), or Space or Enter while it has the keyboard focus, activates it. Tab
// reaches it, the mouse pointer turns into a hand over it, and a screen
// reader finds a link that it can activate too.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // What a click does.
    void activate();

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace hourvane
