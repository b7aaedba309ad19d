/*
 * Adds name lookups to the city table and describes the three tables as schema entries. The city
 * table keeps a second array of the same rows in name order, and the name methods return views
 * onto that array, not onto the one in key order. A range search builds on the closest search,
 * which in turn ends in the exact one.
 */
#include "serializers/tables/tables.h"

#include "platform/text/type_name.h"

#include <algorithm>

namespace orbisk::qel3v {
namespace {

// CompareOrdinal is overloaded, so its bare name cannot be passed to a search template; this
// function has one address.
int CompareNames(const Text& a, const Text& b)
{
    return CompareOrdinal(a, b);
}

} // namespace

void ThrowRowNotFound(const std::type_info& rowType, std::string_view key)
{
    throw KeyNotFoundError(fmt::format("DataType: {}, Key: {}", FullTypeName(rowType), key));
}

CityTable::CityTable(std::shared_ptr<const Rows> rows) : Table(std::move(rows))
{
    // Copies the pointers, not the cities, so both arrays share their rows.
    auto byName = std::make_shared<Rows>(*m_rows);
    // Stable, so cities of the same name stay in the order of their ids.
    std::stable_sort(byName->begin(), byName->end(),
                     [](const Ptr<City>& a, const Ptr<City>& b) { return CompareNames(a->Name, b->Name) < 0; });
    m_byName = std::move(byName);
}

RangeView<City> CityTable::SortByName() const
{
    return RangeView<City>(m_byName, 0, Count() - 1, true);
}

RangeView<City> CityTable::FindByName(const Text& key) const
{
    const auto range = sorted::EqualRange(*m_byName, &NameSelector, &CompareNames, key);
    return range ? RangeView<City>(m_byName, range->first, range->second, true)
                 : RangeView<City>(m_byName, 0, -1, true);
}

RangeView<City> CityTable::FindClosestByName(const Text& key, bool selectLower) const
{
    const auto index = sorted::Closest(*m_byName, &NameSelector, &CompareNames, key, selectLower);
    if (!index)
        return RangeView<City>(m_byName, 0, -1, true);
    // The search may stop at any of several equal names; a second search by that name widens the
    // hit to all of them.
    return FindByName((*m_byName)[static_cast<std::size_t>(*index)]->Name);
}

RangeView<City> CityTable::FindRangeByName(const Text& min, const Text& max, bool ascendant) const
{
    const RangeView<City> low = FindClosestByName(min, false);
    const RangeView<City> high = FindClosestByName(max, true);
    // The closest search clamps to the ends, so its hit can lie outside the range: with names B
    // and D, a minimum of E yields D. The emptiness test must come first, because First() throws
    // on an empty view.
    if (low.Empty() || CompareNames(low.First()->Name, min) < 0 || CompareNames(high.First()->Name, max) > 0)
        return RangeView<City>(m_byName, 0, -1, ascendant);
    // When the range falls between two neighbours, low lies after high, and first 1 with last 0
    // counts as empty.
    return RangeView<City>(m_byName, low.FirstIndex(), high.LastIndex(), ascendant);
}

MetaTable CityTable::CreateMetaTable()
{
    return {&typeid(City),
            &typeid(CityTable),
            "cities",
            {"Id", "Name", "Country", "Coord"},
            {{{"Id"}, true, true, "numeric"}, {{"Name"}, false, false, "ordinal"}}};
}

MetaTable ContainerIndexTable::CreateMetaTable()
{
    return {&typeid(ContainerIndex),
            &typeid(ContainerIndexTable),
            "ContainerIndex",
            {"uuid", "etag"},
            {{{"uuid"}, true, true, "ordinal"}}};
}

MetaTable VellacadTable::CreateMetaTable()
{
    return {&typeid(Vellacad),
            &typeid(VellacadTable),
            "Vellacads",
            {"__uuid", "__etag", "name", "description", "currencies", "texture"},
            {{{"__uuid"}, true, true, "ordinal"}}};
}

} // namespace orbisk::qel3v
