#pragma once

#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string>

namespace hourvane {

// What a console program reads and prints, in UTF-8 on every system: file
// names are opened as given, and text printed reaches a pipe, a file or a
// console as the same characters. On Windows, whose narrow calls take and
// give text in the ANSI code page, this goes through the system's UTF-16
// calls (windows/); elsewhere names and text are bytes as they are (posix/).

// Whether the program's standard output writes a line feed printed as CR
// LF: on Windows, whose C library writes text so to a pipe or a file (and a
// console shows either alike). Output whose lines end in CR LF of their own,
// as CSV's do, leaves the CR to it there, so that each line ends in one.
#ifdef _WIN32
inline constexpr bool kStandardOutputWritesCrLf = true;
#else
inline constexpr bool kStandardOutputWritesCrLf = false;
#endif

// Opens the file of a name in UTF-8 for reading as bytes; null, with errno
// set, when it cannot be opened.
std::FILE *OpenForReading(const std::string &name);

// Standard input, read as bytes: on Windows too, where the C library would
// otherwise turn CR LF into LF and end the input at a Ctrl-Z.
std::FILE *StandardInputBytes();

// The program's standard output and error, as streams of UTF-8 text, for as
// long as this lives. Standard error is tied to standard output, so that
// what goes to both appears in the order written.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams &) = delete;
    StandardStreams &operator=(const StandardStreams &) = delete;

    std::ostream &out() { return *out_; }
    std::ostream &err() { return *err_; }

private:
    // The streams that write to the standard streams that are consoles,
    // where a console needs its own (Windows).
    struct Consoles;
    std::unique_ptr<Consoles> consoles_;
    std::ostream *out_;
    std::ostream *err_;
};

} // namespace hourvane
