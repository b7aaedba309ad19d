/*
 * Keeps a list as numbered files beside a date file that marks it as complete. `Write` finds the
 * parts that differ, takes the mark away, writes them, removes leftovers, syncs and puts the mark
 * back last. `ReadParts` does not look at the mark, so a caller has to ask `Exists` itself.
 */
#include "data/catalogue/general/parts_cache.h"

#include "data/catalogue/general/search_item.h"
#include "platform/errors.h"

namespace orbisk::qel3 {

bool PartsCache::Exists() const
{
    return m_tools.checker(MinDateKey());
}

std::optional<DateTime> PartsCache::ReadMinDate() const
{
    return DateTime::TryParseRoundTrip(m_tools.reader(MinDateKey()));
}

bool PartsCache::ReadParts(const std::function<void(const Json&)>& add) const
{
    bool isWhole = true;
    // The first missing number ends the list: with parts 1, 2 and 4 present, only 1 and 2 are
    // read.
    for (int number = 1; m_tools.checker(PartKey(number)); ++number)
        isWhole &= ReadOrSkip(PartKey(number), [&] { add(ParseJson(m_tools.reader(PartKey(number)))); });
    return isWhole;
}

void PartsCache::Write(const std::vector<std::string>& parts, const DateTime& minDate) const
{
    std::vector<int> changed;
    for (int number = 1; number <= static_cast<int>(parts.size()); ++number) {
        if (!Holds(PartKey(number), parts[static_cast<std::size_t>(number - 1)]))
            changed.push_back(number);
    }
    const int after = static_cast<int>(parts.size()) + 1;
    // A shorter list differs even if its parts match: storing 3 parts over 5 finds part 4 still
    // there, so 4 and 5 are deleted.
    if (const bool isSame = changed.empty() && !m_tools.checker(PartKey(after)); !isSame) {
        // Until every part is on disk, the parts there are a mixture that no date describes.
        if (Exists()) {
            m_tools.cleaner(MinDateKey());
            Sync();
        }
        const auto& write = m_tools.writerDeferred ? m_tools.writerDeferred : m_tools.writer;
        for (const int number : changed)
            write(PartKey(number), parts[static_cast<std::size_t>(number - 1)]);
        DeletePartsFrom(after);
        Sync();
    }
    // The date is written even when no part changed.
    m_tools.writer(MinDateKey(), minDate.ToIsoString());
}

void PartsCache::Clear() const
{
    // The mark goes first, so a clearing cut short leaves no date beside half a list.
    if (Exists())
        m_tools.cleaner(MinDateKey());
    DeletePartsFrom(1);
}

std::string PartsCache::PartKey(int number) const
{
    return fmt::format("{}_part_{}.txt", m_stem, number);
}

std::string PartsCache::MinDateKey() const
{
    return m_stem + "_min_date.txt";
}

void PartsCache::DeletePartsFrom(int number) const
{
    for (; m_tools.checker(PartKey(number)); ++number)
        m_tools.cleaner(PartKey(number));
}

bool PartsCache::Holds(const std::string& key, const std::string& text) const
{
    try {
        return m_tools.checker(key) && m_tools.reader(key) == text;
    } catch (const Error&) {
        // A part that cannot be read counts as different, and so is written anew.
        return false;
    }
}

void PartsCache::Sync() const
{
    if (m_tools.syncer)
        m_tools.syncer();
}

} // namespace orbisk::qel3
