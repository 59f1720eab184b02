// Starts a Windows program and reports its windows as the system sees them,
// for the tests of the Windows build under Wine:
//
//     window_probe PROGRAM [KEYS...]
//
// It waits for the program's first visible top-level window and prints it as
//     window "TITLE" client WIDTHxHEIGHT dpi DPI
//     frame "TITLE" outer WIDTHxHEIGHT STYLE...
// the second line with the window's size as GetWindowRect measures it, frame
// included, and those of its styles that shape its frame and title bar:
// thickframe (a border that resizes), caption, sysmenu, minimizebox,
// maximizebox and toolwindow (kept out of the taskbar). Then,
// for each KEYS argument, it types those keys into the program as a
// keyboard would (a caret before a letter holds Alt, a tilde Ctrl: "^hA" is
// Alt+H, then A; "~c" is Ctrl+C; "<Esc>" and "<Enter>" are those keys),
// waits for the windows to settle and prints every visible top-level window
// of the program the same way, after a line "after KEYS", and then the text
// on the clipboard, if the keys put any there, as lines "clipboard TEXT"
// (Ctrl+C copies a message box's title and text, as on every Windows message
// box). Last it closes the program's windows and waits for the program to
// end. Exit status 0 when all of that happened, 1 when the program did not
// start or show a window, 2 on wrong arguments.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

struct Found {
    DWORD process = 0;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
    auto *found = reinterpret_cast<Found *>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == found->process && IsWindowVisible(window)) {
        found->windows.push_back(window);
    }
    return TRUE;
}

// The program's visible top-level windows, topmost first.
std::vector<HWND> ShownWindows(DWORD process) {
    Found found{process, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found.windows;
}

std::string Title(HWND window) {
    std::wstring title(512, L'\0');
    title.resize(static_cast<std::size_t>(
        GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    const int length = WideCharToMultiByte(CP_UTF8, 0, title.data(), static_cast<int>(title.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, title.data(), static_cast<int>(title.size()), text.data(),
                        length, nullptr, nullptr);
    return text;
}

// The styles that make a window's frame, as the report names them.
std::string FrameStyles(HWND window) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    struct Named {
        bool set;
        const char *name;
    };
    const Named styles[] = {
        {(style & WS_THICKFRAME) != 0, "thickframe"},
        {(style & WS_CAPTION) == WS_CAPTION, "caption"},
        {(style & WS_SYSMENU) != 0, "sysmenu"},
        {(style & WS_MINIMIZEBOX) != 0, "minimizebox"},
        {(style & WS_MAXIMIZEBOX) != 0, "maximizebox"},
        {(extended & WS_EX_TOOLWINDOW) != 0, "toolwindow"},
    };
    std::string names;
    for (const Named &named : styles) {
        if (named.set) {
            names += std::string(" ") + named.name;
        }
    }
    return names;
}

void Report(HWND window) {
    const std::string title = Title(window);
    RECT client{};
    GetClientRect(window, &client);
    std::printf("window \"%s\" client %ldx%ld dpi %u\n", title.c_str(), client.right - client.left,
                client.bottom - client.top, GetDpiForWindow(window));
    RECT outer{};
    GetWindowRect(window, &outer);
    std::printf("frame \"%s\" outer %ldx%ld%s\n", title.c_str(), outer.right - outer.left,
                outer.bottom - outer.top, FrameStyles(window).c_str());
}

// Waits until the program answers a message again: a program can be busy
// for a while after the windows it shows have changed (without a window
// manager, Wine waits up to two seconds for each window it hides to be
// withdrawn), and keys typed meanwhile would reach it only later.
void WaitUntilResponsive(DWORD process) {
    // One window answers for the program's one thread.
    const std::vector<HWND> windows = ShownWindows(process);
    if (!windows.empty()) {
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(windows.front(), WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
    }
}

// Waits until the set of shown windows has stayed the same for a while: a
// window opened by a key takes its time to appear.
std::vector<HWND> SettledWindows(DWORD process) {
    WaitUntilResponsive(process);
    std::vector<HWND> last = ShownWindows(process);
    int unchanged = 0;
    for (int round = 0; round < 200 && unchanged < 10; ++round) {
        std::this_thread::sleep_for(50ms);
        std::vector<HWND> now = ShownWindows(process);
        unchanged = now == last ? unchanged + 1 : 0;
        last = std::move(now);
    }
    return last;
}

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
    std::this_thread::sleep_for(30ms);
}

// The key of a name between angle brackets, or 0.
WORD NamedKey(const std::string &name) {
    if (name == "Esc") {
        return VK_ESCAPE;
    }
    if (name == "Enter") {
        return VK_RETURN;
    }
    return 0;
}

void TypeKeys(const std::string &keys) {
    WORD held = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        if (c == '^' || c == '~') {
            held = c == '^' ? VK_MENU : VK_CONTROL;
            continue;
        }
        WORD key = static_cast<WORD>(VkKeyScanA(c) & 0xFF);
        if (const std::size_t end = keys.find('>', i); c == '<' && end != std::string::npos) {
            key = NamedKey(keys.substr(i + 1, end - i - 1));
            i = end;
        }
        if (held != 0) {
            SendKey(held, false);
        }
        SendKey(key, false);
        SendKey(key, true);
        if (held != 0) {
            SendKey(held, true);
        }
        held = 0;
        // Each key opens or moves something the next one needs.
        std::this_thread::sleep_for(300ms);
    }
}

// The clipboard's text, its lines apart; empty when it holds none.
std::vector<std::string> ClipboardLines() {
    std::vector<std::string> lines;
    if (!OpenClipboard(nullptr)) {
        return lines;
    }
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        const auto *text = static_cast<const wchar_t *>(GlobalLock(data));
        std::string line;
        for (const wchar_t *c = text; c != nullptr && *c != L'\0'; ++c) {
            if (*c == L'\n') {
                lines.push_back(line);
                line.clear();
            } else if (*c != L'\r') {
                // The texts looked for are plain ASCII.
                line += *c < 0x80 ? static_cast<char>(*c) : '?';
            }
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return lines;
}

void EmptyTheClipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_probe PROGRAM [KEYS...]\n");
        return 2;
    }
    std::string commandLine = std::string("\"") + argv[1] + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::printf("could not start %s: error %lu\n", argv[1], GetLastError());
        return 1;
    }
    std::vector<HWND> windows;
    for (int round = 0; round < 1200 && windows.empty(); ++round) {
        if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0) {
            std::printf("%s ended without showing a window\n", argv[1]);
            return 1;
        }
        windows = ShownWindows(process.dwProcessId);
    }
    if (windows.empty()) {
        std::printf("%s showed no window within a minute\n", argv[1]);
        TerminateProcess(process.hProcess, 1);
        return 1;
    }
    windows = SettledWindows(process.dwProcessId);
    for (const HWND window : windows) {
        Report(window);
    }
    for (int i = 2; i < argc; ++i) {
        EmptyTheClipboard();
        TypeKeys(argv[i]);
        std::printf("after %s\n", argv[i]);
        for (const HWND window : SettledWindows(process.dwProcessId)) {
            Report(window);
        }
        for (const std::string &line : ClipboardLines()) {
            std::printf("clipboard %s\n", line.c_str());
        }
    }
    // Closing each window as its close box would; the program ends with its
    // last one.
    for (int round = 0; round < 20; ++round) {
        const std::vector<HWND> open = ShownWindows(process.dwProcessId);
        if (open.empty()) {
            break;
        }
        for (const HWND window : open) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(process.hProcess, 500) == WAIT_OBJECT_0) {
            break;
        }
    }
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        std::printf("%s did not end when its windows closed\n", argv[1]);
        TerminateProcess(process.hProcess, 1);
        return 1;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    std::printf("ended with %lu\n", code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
