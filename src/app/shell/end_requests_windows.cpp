#include "app/shell/end_requests.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <windows.h>

namespace hourvane {

// Windows tells each top-level window that the session ends (WM_ENDSESSION)
// and may end the process as soon as the message is answered: what is kept
// is saved before the answer. Qt goes on to handle the message as it does.
class EndRequests::Watch final : public QAbstractNativeEventFilter {
public:
    explicit Watch(std::function<void()> end)
        : end_(std::move(end)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "windows_generic_MSG" || ended_) {
            return false;
        }
        const auto *sent = static_cast<const MSG *>(message);
        // Every window hears it; the program ends once.
        if (sent->message == WM_ENDSESSION && sent->wParam != FALSE) {
            ended_ = true;
            end_();
        }
        return false;
    }

private:
    std::function<void()> end_;
    bool ended_ = false;
};

EndRequests::EndRequests(std::function<void()> end)
    : watch_(std::make_unique<Watch>(std::move(end))) {}

EndRequests::~EndRequests() = default;

} // namespace hourvane
