#include "app/shell/end_requests.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hourvane {
namespace {

constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT};

// The end of a socket pair the handler writes to. A signal handler reaches
// nothing but globals; this one is set before the handlers are installed
// and cleared after they are taken away.
volatile std::sig_atomic_t endWriter = -1;

// Runs between any two instructions of the program: it writes one byte,
// which is safe there, and the event loop does the rest.
void RequestEnd(int signal) {
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(endWriter, &byte, 1);
    errno = saved;
}

} // namespace

class EndRequests::Watch {
public:
    explicit Watch(std::function<void()> end)
        : end_(std::move(end)) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends_.data()) != 0) {
            ends_ = {-1, -1};
            return;
        }
        for (const int end : ends_) {
            // Not handed on to a program this one starts; and signals that
            // come faster than they are read are one request, the handler
            // never waiting for room.
            ::fcntl(end, F_SETFD, FD_CLOEXEC);
            ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        }
        notifier_ = std::make_unique<QSocketNotifier>(ends_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                         [this] { readRequests(); });
        endWriter = ends_[1];
        for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = RequestEnd;
            sigemptyset(&action.sa_mask);
            // A system call the signal interrupts goes on.
            action.sa_flags = SA_RESTART;
            struct sigaction before {};
            ::sigaction(kEndSignals[i], nullptr, &before);
            // A signal ignored by whoever started the program (nohup, a
            // shell's background job) stays ignored.
            if (before.sa_handler == SIG_IGN) {
                continue;
            }
            ::sigaction(kEndSignals[i], &action, &before_[i]);
            installed_[i] = true;
        }
    }

    ~Watch() {
        for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
            if (installed_[i]) {
                ::sigaction(kEndSignals[i], &before_[i], nullptr);
            }
        }
        endWriter = -1;
        notifier_.reset();
        for (const int end : ends_) {
            if (end >= 0) {
                ::close(end);
            }
        }
    }

    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

private:
    void readRequests() {
        std::array<char, 64> bytes{};
        while (::read(ends_[0], bytes.data(), bytes.size()) > 0) {
        }
        // Asked again while a window still holds what is kept nowhere else,
        // the program ends as File > Exit chosen again does.
        end_();
    }

    std::function<void()> end_;
    std::array<int, 2> ends_{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::array<struct sigaction, kEndSignals.size()> before_{};
    std::array<bool, kEndSignals.size()> installed_{};
};

EndRequests::EndRequests(std::function<void()> end)
    : watch_(std::make_unique<Watch>(std::move(end))) {}

EndRequests::~EndRequests() = default;

} // namespace hourvane
