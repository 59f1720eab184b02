#pragma once

#include <QWidget>

namespace hourvane {

// Three facts about the Gregorian calendar, opened from the Date window's
// Help menu. It takes no input and lives on its own, apart from Date.
class InformationWindow : public QWidget {
    Q_OBJECT

public:
    InformationWindow();

protected:
    // It holds nothing to lose, so Escape closes it, as it would a dialog.
    void keyPressEvent(QKeyEvent *event) override;
};

// The Information window's own icon: a white "i" in a blue circle.
QIcon InformationIcon();

} // namespace hourvane
