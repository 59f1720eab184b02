// Any sequence of edits of a Time Sum's list, as an editor reports them (a
// range of lines replaced by others, ranges beyond the end included, and the
// unit for plain numbers changed on the way), leaves the readings, the sum
// and the lines not counted that reading the edited list afresh gives.
//
// Input: one byte for plain numbers, then edits, each two bytes (the first
// line, the number of lines replaced) and the lines put in, separated by
// line feeds and ended by '|'; an edit whose first byte is 255 changes the
// unit for plain numbers to the one its second byte chooses instead.

#include "fuzz_input.h"
#include "invariants.h"
#include "plain_numbers.h"
#include "sum/sum_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using hourvane::SumLines;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::kPlainChoices;
using hourvane::fuzz::Require;

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::vector<std::string_view> Views(const std::vector<std::string> &lines) {
    return {lines.cbegin(), lines.cend()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    SumLines edited(kPlainChoices[static_cast<std::size_t>(input.takeChoice(4))]);
    std::vector<std::string> list;
    while (!input.rest().empty()) {
        const int where = input.takeChoice(256);
        const int removed = input.takeChoice(8);
        const std::vector<std::string> added = LinesOf(input.takeField());
        if (where == 255) {
            edited.readAgain(kPlainChoices[static_cast<std::size_t>(removed % 4)], Views(list));
            continue;
        }
        // The list the edit leaves, cut at its end as SumLines cuts it.
        const std::size_t first =
            std::min<std::size_t>(static_cast<std::size_t>(where), list.size());
        const std::size_t cut =
            std::min<std::size_t>(static_cast<std::size_t>(removed), list.size() - first);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(first),
                   list.begin() + static_cast<std::ptrdiff_t>(first + cut));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(first), added.cbegin(),
                    added.cend());
        edited.replace(static_cast<std::size_t>(where), static_cast<std::size_t>(removed),
                       Views(added));
    }

    SumLines fresh(edited.plain());
    fresh.replace(0, 0, Views(list));
    Require(edited.size() == fresh.size(), "as many readings as lines");
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        Require(edited.reading(i) == fresh.reading(i), "each line reads as it does afresh",
                list[i]);
    }
    Require(edited.sum() == fresh.sum(), "the sum is the fresh list's");
    Require(edited.notCounted() == fresh.notCounted(), "as many lines not counted as afresh");
    Require(edited.firstNotCounted() == fresh.firstNotCounted(), "the same first line not counted");
    return 0;
}
