#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hourvane {

// Entries under the keys 0 to kKeys - 1 (a timesheet's serial days or
// weeks), each found by two indexings and no search: the keys are kept in
// pages of kPageSize, each made, its entries value-initialised, when a key
// of it is first touched. A sheet's dates crowd into a few years of the
// three thousand served, so few pages are ever made. Copies are deep.
template <typename Entry, std::int32_t kKeys> class PagedTable {
public:
    static constexpr std::int32_t kPageSize = 512;
    static_assert(kKeys > 0);

    // The entry of a key in [0, kKeys).
    Entry &at(std::int32_t key) {
        const auto place = static_cast<std::size_t>(key);
        if (pages_.empty()) {
            pages_.resize(kPages);
        }
        std::vector<Entry> &page = pages_[place / kPageSize];
        if (page.empty()) {
            page.resize(kPageSize);
        }
        return page[place % kPageSize];
    }

private:
    static constexpr std::size_t kPages = (kKeys + kPageSize - 1) / kPageSize;

    std::vector<std::vector<Entry>> pages_;
};

} // namespace hourvane
