#pragma once

#include <QFrame>

namespace hourvane {

// A small square that signals by its colour: the button face when off, pure
// green when on.
class SignalLight : public QFrame {
    Q_OBJECT

public:
    explicit SignalLight(QWidget *parent);

    void setOn(bool on);
    bool isOn() const { return on_; }

    // The colour the light shows now.
    QColor colour() const;

private:
    bool on_ = false;
};

} // namespace hourvane
