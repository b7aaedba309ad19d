#include "data/catalogue/general/parts_cache.h"

#include "data/catalogue/general/search_item.h"

namespace orbisk::qel3 {

bool PartsCache::Exists() const
{
    return m_tools.checker(MinDateKey());
}

std::optional<DateTime> PartsCache::ReadMinDate() const
{
    return DateTime::TryParseRoundTrip(m_tools.reader(MinDateKey()));
}

void PartsCache::ReadParts(const std::function<void(const Json&)>& add) const
{
    for (int number = 1; m_tools.checker(PartKey(number)); ++number)
        ReadOrSkip(PartKey(number), [&] { add(ParseJson(m_tools.reader(PartKey(number)))); });
}

void PartsCache::Write(const std::vector<std::string>& parts, const DateTime& minDate) const
{
    int number = 1;
    for (const std::string& part : parts)
        m_tools.writer(PartKey(number++), part);
    DeletePartsFrom(number);
    m_tools.writer(MinDateKey(), minDate.ToIsoString());
}

void PartsCache::Clear() const
{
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

} // namespace orbisk::qel3
