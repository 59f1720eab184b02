#pragma once

#include "cli/output.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane::cli {

// The lines of input a subcommand did not count, each with its file ("-"
// for standard input), its number in that file from 1, and why. In plain
// form each goes to standard error as "FILE:LINE: reason" as it is found,
// in blocks of a few kilobytes, so that any number of them takes no more
// memory; for JSON they are kept, a few dozen bytes each, for the result's
// "not_counted".
class NotCountedLines {
public:
    NotCountedLines(Form form, std::ostream &err);

    // The reason is a text that outlives the run, as the readers' reasons do.
    void add(std::string_view file, std::uint64_t line, std::string_view reason);
    // A reason made as the input is read (a field's name before the reader's
    // reason), kept once however many lines give it.
    void addMade(std::string_view file, std::uint64_t line, std::string_view reason);

    std::uint64_t count() const { return count_; }

    // Writes what is still held of the plain form's lines, before the result
    // is printed.
    void flush();

    // Those kept, as a JSON array of {"file": ..., "line": ..., "reason": ...},
    // written one by one: a million of them as one JSON value would take
    // hundreds of megabytes.
    void writeJson(std::ostream &out) const;

private:
    struct Kept {
        std::size_t file; // in files_
        std::uint64_t line;
        std::string_view reason;
    };

    Form form_;
    std::ostream &err_;
    std::uint64_t count_ = 0;
    std::string pending_;            // plain lines not yet written
    std::string lastFile_;           // the name of the last file kept from
    std::vector<std::string> files_; // as JSON strings, each once, in the order read
    std::vector<Kept> kept_;
    std::set<std::string, std::less<>> made_; // the made reasons kept_ views
};

} // namespace hourvane::cli
