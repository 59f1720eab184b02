#pragma once

#include "shared/time_texts.h"

class QWidget;

namespace hourvane {

// Where the Time Sum's Send To Calculator puts its total: a time set of
// another tool, which the sender knows by this alone.
class FirstSetReceiver {
public:
    virtual ~FirstSetReceiver() = default;

    // Fills the first set with the texts; the rest of the tool stays as it
    // is.
    virtual void receiveFirstSet(const ShownTime &first) = 0;
    // The widget the set is shown in: it may go before the sender does,
    // which then stops sending, and its window is where the user goes on.
    virtual QWidget *firstSetWidget() = 0;
};

} // namespace hourvane
