#pragma once

#include <QPointer>
#include <QWidget>
#include <typeindex>
#include <unordered_map>

namespace hourvane {

// The open operation for secondary windows: at most one window of each kind
// exists; it is created on first opening, shown modeless and without an
// owner, brought to the front unchanged when opened again, and discarded when
// the user closes it, so the next opening creates it afresh.
class WindowOpener {
public:
    template <typename Window, typename Make> Window *open(Make make) {
        QPointer<QWidget> &slot = windows_[std::type_index(typeid(Window))];
        if (slot.isNull()) {
            Window *created = make();
            created->setAttribute(Qt::WA_DeleteOnClose);
            slot = created;
        }
        auto *window = static_cast<Window *>(slot.data());
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

    // The open window of that kind, or nullptr.
    template <typename Window> Window *find() const {
        const auto found = windows_.find(std::type_index(typeid(Window)));
        return found == windows_.end() ? nullptr : static_cast<Window *>(found->second.data());
    }

private:
    std::unordered_map<std::type_index, QPointer<QWidget>> windows_;
};

} // namespace hourvane
