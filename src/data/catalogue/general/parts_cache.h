#pragma once

#include "core/cache/cachable.h"
#include "platform/json/json.h"
#include "platform/time/date_time.h"

#include <string>
#include <vector>

namespace orbisk::qel3 {

/// A list kept in a cache directory: one file for each element, numbered from 1, and a file with a date, which marks
/// the list as present and whole: it is taken away before a part changes, and written again once every part is on
/// disk, so that a write cut off at any point, a power cut too, leaves either no list or a whole one. Safe on any
/// thread, for one caller at a time.
class PartsCache {
public:
    /// The files are "<stem>_part_<n>.txt" and "<stem>_min_date.txt". `tools` must outlive this object, and its reader
    /// see at once what its writers wrote, as a write-behind set's does not.
    PartsCache(const CachingToolsSet& tools, std::string stem) : m_tools(tools), m_stem(std::move(stem)) {}

    bool Exists() const;
    /// Nothing if the file holds no date.
    std::optional<DateTime> ReadMinDate() const;
    /// Hands `add` each element in order. A damaged one is logged and skipped, and then the list read is not whole:
    /// false.
    bool ReadParts(const std::function<void(const Json&)>& add) const;

    /// Each part is an element's JSON text. Leaves nothing of a longer list that was there. Only the parts whose files
    /// hold something else are written, and all of them with one sync.
    void Write(const std::vector<std::string>& parts, const DateTime& minDate) const;
    void Clear() const;

private:
    std::string PartKey(int number) const;
    std::string MinDateKey() const;
    void DeletePartsFrom(int number) const;
    bool Holds(const std::string& key, const std::string& text) const;
    void Sync() const;

    const CachingToolsSet& m_tools;
    std::string m_stem;
};

} // namespace orbisk::qel3
