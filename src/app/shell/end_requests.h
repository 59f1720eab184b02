#pragma once

#include <functional>
#include <memory>

namespace hourvane {

// The program asked from outside to end: on Linux by the signals SIGTERM
// (the desktop at logout, systemd at shutdown), SIGHUP (its terminal
// closed) and SIGINT (Ctrl+C in it); on Windows by the end of the session.
// Each request calls `end`, in the event loop, which saves what the program
// keeps and quits as File > Exit does; ended at once instead, the program
// would lose the last second of typing. Made once, after the application
// object, for as long as the event loop runs.
class EndRequests {
public:
    explicit EndRequests(std::function<void()> end);
    ~EndRequests();
    EndRequests(const EndRequests &) = delete;
    EndRequests &operator=(const EndRequests &) = delete;

private:
    // How the system asks, which differs from one to the other.
    class Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace hourvane
