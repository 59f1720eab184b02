#pragma once

#include <QPushButton>

namespace hourvane {

// A command button whose keyboard focus shows also while it is its window's
// default button: some styles (Fusion) mark a default button and a focused
// one by the same highlighted outline, so a focused default button would
// look as it does without the focus. It then draws the style's focus frame
// inside its bevel, where the other styles draw theirs.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace hourvane
