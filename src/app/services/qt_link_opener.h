#pragma once

#include "platform/link_opener.h"

namespace hourvane {

// Hands links to the desktop's handler for them through QDesktopServices.
class QtLinkOpener final : public LinkOpener {
public:
    void open(const std::string &link, NativeWindow owner) override;
};

} // namespace hourvane
