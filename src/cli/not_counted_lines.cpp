/*
 * Collects the input lines that were not counted and reports them in one of two ways. Plain lines
 * gather in a buffer that is written out whenever it reaches a block, so flush must be called at
 * the end for the remainder. Otherwise entries are kept until writeJson prints them as an array.
 */
#include "cli/not_counted_lines.h"

#include "cli/json_line.h"

#include <ostream>

namespace hourvane::cli {
namespace {

// Standard error is not buffered: the lines are written in blocks of about
// this size, not one write each.
constexpr std::size_t kBlock = std::size_t{64} << 10;

void Write(std::ostream &stream, std::string &text) {
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
}

} // namespace

NotCountedLines::NotCountedLines(Form form, std::ostream &err)
    : form_(form)
    , err_(err) {}

void NotCountedLines::add(std::string_view file, std::uint64_t line, std::string_view reason) {
    ++count_;
    if (form_ == Form::Plain) {
        pending_.append(file).append(":").append(std::to_string(line)).append(": ").append(reason);
        pending_ += '\n';
        if (pending_.size() >= kBlock) {
            Write(err_, pending_);
        }
        return;
    }
    // Only the previous name is compared: lines from a, a, b get indexes 0, 0, 1. The empty check
    // covers a first file whose name equals the initial empty lastFile_.
    if (files_.empty() || lastFile_ != file) {
        lastFile_ = file;
        files_.push_back(JsonLine(nlohmann::ordered_json(file)));
    }
    kept_.push_back({files_.size() - 1, line, reason});
}

void NotCountedLines::addMade(std::string_view file, std::uint64_t line, std::string_view reason) {
    if (form_ == Form::Plain) {
        add(file, line, reason);
        return;
    }
    auto made = made_.find(reason);
    if (made == made_.end()) {
        made = made_.emplace(reason).first;
    }
    // Passes the set's copy, not the caller's text, because kept_ stores a view; set elements stay
    // in place as others are inserted.
    add(file, line, *made);
}

void NotCountedLines::flush() {
    Write(err_, pending_);
}

void NotCountedLines::writeJson(std::ostream &out) const {
    std::string text = "[";
    const char *separator = "";
    for (const Kept &kept : kept_) {
        text.append(separator).append(R"({"file": )").append(files_[kept.file]);
        text.append(R"(, "line": )").append(std::to_string(kept.line)).append(R"(, "reason": )");
        text.append(JsonLine(nlohmann::ordered_json(kept.reason))).append("}");
        separator = ", ";
        if (text.size() >= kBlock) {
            // Write also clears the text, so the next block starts empty.
            Write(out, text);
        }
    }
    text += ']';
    Write(out, text);
}

} // namespace hourvane::cli
