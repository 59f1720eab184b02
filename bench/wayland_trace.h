#pragma once

// Reading libwayland's protocol log (WAYLAND_DEBUG=client) of a program: the
// requests it sends, and from them when its titled window hands the
// compositor a frame.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane::bench {

// One request as the log writes it:
//   [1234567.890]  -> xdg_toplevel@13.set_title("Hourvane v2")
struct Request {
    std::string interface; // "xdg_toplevel"
    unsigned object = 0;   // 13
    std::string name;      // "set_title"
    std::string arguments; // "\"Hourvane v2\""
};

// The request a log line writes, if it writes one (events and the program's
// other output write none).
std::optional<Request> ParseRequest(std::string_view line);

// The numbers among the arguments, in order: object ids ("wl_surface@7" is
// 7, "nil" is 0) and integers; strings and other values are left out.
std::vector<long> Numbers(std::string_view arguments);

// Follows the requests of one program to the surface of its xdg toplevel
// with the given title and to the frames committed to it.
class WindowTrace {
public:
    explicit WindowTrace(std::string title);

    // Takes the next request; true when it commits a frame (a surface with a
    // buffer attached) to the titled window.
    bool framePresented(const Request &request);

    // The size of the buffer of the frame last committed.
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }

private:
    struct Size {
        int width = 0;
        int height = 0;
    };

    std::string quotedTitle_;
    std::map<long, long> surfaceOfXdgSurface_;
    std::map<long, long> surfaceOfToplevel_;
    std::map<long, Size> buffers_;
    long surface_ = 0; // the titled window's, 0 until it has its title
    bool attached_ = false;
    Size attachedSize_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

} // namespace hourvane::bench
