/*
 * Interleaves headers with the rows of a list and converts between display and data indices by
 * counting the headers ahead of a row. `Build` leaves `indices` ascending, and each lookup depends
 * on that order.
 */
#include "ui/lists/list_sections.h"

#include <algorithm>

namespace orbisk {

ListSections ListSections::Build(const std::vector<int>& given, int dataCount, std::vector<int>* dropped)
{
    ListSections sections;
    int length = dataCount;
    for (const int position : given) {
        // Headers already accepted push this one down: positions {0, 3} over 5 rows give display
        // indices {0, 4}.
        const int display = position + static_cast<int>(sections.indices.size());
        if (display < length) {
            sections.indices.push_back(display);
            ++length;
        } else if (dropped) {
            dropped->push_back(position);
        }
    }
    std::ranges::sort(sections.indices);
    return sections;
}

bool ListSections::IsHeader(int displayIndex) const
{
    return std::ranges::binary_search(indices, displayIndex);
}

int ListSections::SectionOf(int displayIndex) const
{
    const auto found = std::ranges::lower_bound(indices, displayIndex);
    return found != indices.end() && *found == displayIndex ? static_cast<int>(found - indices.begin()) : -1;
}

int ListSections::GetRealIndexForItem(int displayIndex) const
{
    if (indices.empty() || indices.front() >= displayIndex)
        return displayIndex;
    // Searches from the back for the last header before the row. With headers {0, 4}, display
    // index 5 gives 5 - 2 = 3.
    for (auto k = static_cast<int>(indices.size()) - 1; k >= 0; --k) {
        if (indices[static_cast<std::size_t>(k)] < displayIndex)
            return displayIndex - (k + 1);
    }
    return displayIndex;
}

int ListSections::GetJumpIndexForItem(int dataIndex) const
{
    // Each header at or before the row's place pushes it one further down.
    int display = dataIndex;
    for (const int header : indices) {
        if (header <= display)
            ++display;
    }
    return display;
}

} // namespace orbisk
