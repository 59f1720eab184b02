#pragma once

#include <QScrollBar>

namespace hourvane {

// A horizontal scroll bar whose arrow keys move the thumb the way they point.
// Qt inverts the keys of every scroll bar, as suits a vertical one (Up lowers
// the value), which on a horizontal bar turns Right into a step down; here
// Left and Up step down, Right and Down step up, Page Up and Page Down move by
// the large change, Home and End go to the ends.
class HorizontalScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit HorizontalScrollBar(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The style draws no focus of its own on a scroll bar.
    void paintEvent(QPaintEvent *event) override;
};

} // namespace hourvane
