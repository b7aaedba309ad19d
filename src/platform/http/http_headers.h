#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbisk {

/// Header lines in the order they were added. A name may repeat, and is compared without regard to case.
class HttpHeaders {
public:
    using Line = std::pair<std::string, std::string>;

    /// Appends a line. Throws if the name or the value could end the line and start another.
    void Add(std::string name, std::string value);
    /// Replaces every line of that name by one.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);

    bool Contains(std::string_view name) const { return First(name).has_value(); }
    std::optional<std::string> First(std::string_view name) const;
    std::vector<std::string> Values(std::string_view name) const;
    /// Each name once, spelt as in its first line.
    std::vector<std::string> Names() const;

    /// One "name: value" line per value, fit for a log: credentials are masked.
    std::string Dump() const;

    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }

private:
    std::vector<Line> m_lines;
};

} // namespace orbisk
