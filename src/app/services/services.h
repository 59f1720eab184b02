#pragma once

#include "app/services/os_services.h"

namespace hourvane {

class MessageSink;
class WindowOpener;

// What the windows share: where messages go, the open operation for
// secondary windows and the operating system's services. All outlive every
// window; without the system's services nothing is found or started.
struct Services {
    MessageSink &messages;
    WindowOpener &windows;
    OsServices &os = NoOsServices();
};

} // namespace hourvane
