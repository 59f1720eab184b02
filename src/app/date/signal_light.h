#pragma once

#include <QFrame>

namespace hourvane {

// A small square that signals by its colour: the button face when off, pure
// green when on. A screen reader, which sees no colour, hears a status: its
// name with "on" or "off".
class SignalLight : public QFrame {
    Q_OBJECT

public:
    SignalLight(const QString &spokenName, QWidget *parent);

    void setOn(bool on);
    bool isOn() const { return on_; }

    // The colour the light shows now.
    QColor colour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString spokenName_;
    bool on_ = false;
};

} // namespace hourvane
