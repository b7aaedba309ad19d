#pragma once

#include <string>
#include <vector>

namespace orbisk {

/// Where the headers of a sectioned list stand among its rows. Built afresh from the positions as given, so that
/// rebuilding it does not shift them twice.
struct ListSections {
    /// `given` holds, for each header, the data index before which it stands. Positions past the last row are dropped,
    /// and named in `dropped`.
    static ListSections Build(const std::vector<int>& given, int dataCount, std::vector<int>* dropped = nullptr);

    /// The display index of each header, ascending.
    std::vector<int> indices;

    int DisplayCount(int dataCount) const { return dataCount + static_cast<int>(indices.size()); }
    bool IsHeader(int displayIndex) const;
    /// The header's number, counted from 0; -1 for a data row.
    int SectionOf(int displayIndex) const;
    /// The data index of a display index.
    int GetRealIndexForItem(int displayIndex) const;
    /// The display index of a data index: past every header that stands before it, so that a jump lands on the row.
    int GetJumpIndexForItem(int dataIndex) const;
    static std::string GetTitleForSection(int section) { return "Section " + std::to_string(section); }
};

} // namespace orbisk
