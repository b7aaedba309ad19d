#pragma once

#include <string>
#include <string_view>

namespace orbisk {

/// A country or territory of ISO 3166.
class RegionInfo {
public:
    /// Takes the two-letter code in any case. Throws ArgumentError for one that the standard does not list.
    explicit RegionInfo(std::string_view code);

    /// In upper case.
    const std::string& TwoLetterISORegionName() const { return m_code; }

    bool operator==(const RegionInfo&) const = default;

private:
    std::string m_code;
};

} // namespace orbisk
