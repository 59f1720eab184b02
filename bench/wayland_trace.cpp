/*
 * Splits a line of the protocol log into a request and follows object ids from request to request
 * until the titled window's surface commits a buffer. ParseRequest does the splitting, and
 * framePresented uses Numbers to pick the ids and sizes out of the argument text. Requests must be
 * passed in log order, because each step looks up an id that an earlier request recorded.
 */
#include "wayland_trace.h"

#include <charconv>
#include <utility>

namespace hourvane::bench {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The number one argument stands for, if it stands for one.
std::optional<long> NumberOf(std::string_view argument) {
    if (argument == "nil") {
        return 0;
    }
    // "wl_surface@7" leaves "7"; text without "@" is tried whole.
    const auto at = argument.rfind('@');
    if (at != std::string_view::npos) {
        argument.remove_prefix(at + 1);
    }
    long value = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), value);
    // The number must reach the end of the text: "12.5" stops at the dot, and a quoted string
    // fails at a quote even if it holds "@5".
    if (error != std::errc() || end != argument.data() + argument.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Request> ParseRequest(std::string_view line) {
    // Requests are marked " -> "; events, which the program receives, are not.
    const auto marker = line.find(" -> ");
    if (line.empty() || line.front() != '[' || marker == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view call = line.substr(marker + 4);
    // A search starting from npos finds nothing, so one missing mark carries through to the check
    // below.
    const auto at = call.find('@');
    const auto dot = call.find('.', at);
    const auto open = call.find('(', dot);
    if (at == std::string_view::npos || dot == std::string_view::npos ||
        open == std::string_view::npos || call.back() != ')') {
        return std::nullopt;
    }
    const auto object = NumberOf(call.substr(at + 1, dot - at - 1));
    if (!object) {
        return std::nullopt;
    }
    // Only the final parenthesis is cut off, so parentheses inside a title survive.
    return Request{std::string(call.substr(0, at)), static_cast<unsigned>(*object),
                   std::string(call.substr(dot + 1, open - dot - 1)),
                   std::string(call.substr(open + 1, call.size() - open - 2))};
}

std::vector<long> Numbers(std::string_view arguments) {
    std::vector<long> numbers;
    size_t begin = 0;
    bool quoted = false;
    // The extra pass at the end of the text takes the last argument, which no comma follows.
    for (size_t i = 0; i <= arguments.size(); ++i) {
        if (i < arguments.size() && arguments[i] == '"') {
            quoted = !quoted;
        }
        // A comma inside a quoted string does not split it.
        if (i == arguments.size() || (arguments[i] == ',' && !quoted)) {
            if (const auto number = NumberOf(Trimmed(arguments.substr(begin, i - begin)))) {
                numbers.push_back(*number);
            }
            begin = i + 1;
        }
    }
    return numbers;
}

WindowTrace::WindowTrace(std::string title)
    : quotedTitle_('"' + std::move(title) + '"') {}

bool WindowTrace::framePresented(const Request &request) {
    const std::vector<long> numbers = Numbers(request.arguments);
    if (request.name == "get_xdg_surface" && numbers.size() == 2) {
        surfaceOfXdgSurface_[numbers[0]] = numbers[1];
    } else if (request.name == "get_toplevel" && numbers.size() == 1) {
        // An xdg surface not recorded before yields 0, which leaves the window unfound.
        surfaceOfToplevel_[numbers[0]] = surfaceOfXdgSurface_[request.object];
    } else if (request.name == "set_title" && surface_ == 0 && request.arguments == quotedTitle_) {
        // The first match is kept; later titles no longer change the surface.
        surface_ = surfaceOfToplevel_[request.object];
    } else if (request.interface == "wl_shm_pool" && request.name == "create_buffer" &&
               numbers.size() >= 4) {
        // new id, offset, width, height, stride, format
        buffers_[numbers[0]] = {static_cast<int>(numbers[2]), static_cast<int>(numbers[3])};
    } else if (request.interface == "wl_surface" && request.object == surface_ && surface_ != 0) {
        if (request.name == "attach" && !numbers.empty()) {
            // Attaching nil gives 0, so commits stop counting until another buffer is attached.
            attached_ = numbers[0] != 0;
            attachedSize_ = buffers_[numbers[0]];
        } else if (request.name == "commit" && attached_) {
            // The size is taken over at the commit, so an attach alone does not change the
            // reported frame.
            frameWidth_ = attachedSize_.width;
            frameHeight_ = attachedSize_.height;
            return true;
        }
    }
    return false;
}

} // namespace hourvane::bench
