/*
 * Collects search conditions and turns them into query fields, one for each condition, in the
 * order they were added. The named builders all end in Filter, which stores a type, a key path and
 * a value and returns the filter itself, so that calls can be chained. Nothing is turned into text
 * until ToQuery, where the key path and a suffix for the type make the field's name.
 */
#include "core/paging/paginable_filter.h"

#include "core/service/constants.h"
#include "platform/errors.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {

std::string FilterData::GetPaginatorKeyParam() const
{
    // A nested key becomes one name: the parts "payload" and "type" are joined with the separator
    // between them.
    return Join(Key, PAGINATOR_SEPARATOR);
}

std::string FilterData::GetPaginatorFilterParam() const
{
    using namespace Constants;
    // In the order of FilterType.
    static constexpr std::array SUFFIXES{"",
                                         PAGINATOR_FILTER_IN,
                                         PAGINATOR_FILTER_CONTAINS,
                                         PAGINATOR_FILTER_ICONTAINS,
                                         PAGINATOR_FILTER_GREATER,
                                         PAGINATOR_FILTER_GREATER_OR_EQUALS,
                                         PAGINATOR_FILTER_LESS,
                                         PAGINATOR_FILTER_LESS_OR_EQUALS,
                                         PAGINATOR_FILTER_STARTS,
                                         PAGINATOR_FILTER_ISTARTS,
                                         PAGINATOR_FILTER_ENDS,
                                         PAGINATOR_FILTER_IENDS,
                                         PAGINATOR_FILTER_REGEX,
                                         PAGINATOR_FILTER_IREGEX};

    // The type serves as the index, so a new FilterType needs its suffix at the same place in the
    // table. A value from 14 on is refused, and so is a negative one, which becomes a huge index
    // in the cast.
    const auto index = static_cast<std::size_t>(Type);
    if (index >= SUFFIXES.size())
        throw OutOfRangeError(Format("Unknown filter type {0}", static_cast<int>(Type)));
    return SUFFIXES[index];
}

std::string FilterData::GetFilter() const
{
    const std::string suffix = GetPaginatorFilterParam();
    // The first entry of the table has no suffix, and its field is named by the key alone, without
    // a trailing separator.
    return suffix.empty() ? GetPaginatorKeyParam() : GetPaginatorKeyParam().append(PAGINATOR_SEPARATOR).append(suffix);
}

PaginableFilter& PaginableFilter::Filter(FilterType type, FilterKey key, FilterValue data)
{
    // Conditions are neither merged nor replaced: two on the same key give two fields.
    m_filterData.push_back({type, std::move(key), std::move(data)});
    return *this;
}

PaginableFilter& PaginableFilter::Equals(FilterKey key, FilterValue data)
{
    return Filter(FilterType::Equals, std::move(key), std::move(data));
}

PaginableFilter& PaginableFilter::In(FilterKey key, FilterValue data)
{
    return Filter(FilterType::In, std::move(key), std::move(data));
}

PaginableFilter& PaginableFilter::GreaterThan(FilterKey key, FilterValue data)
{
    return Filter(FilterType::Greater, std::move(key), std::move(data));
}

PaginableFilter& PaginableFilter::GreaterOrEqualsThan(FilterKey key, FilterValue data)
{
    return Filter(FilterType::GreaterOrEquals, std::move(key), std::move(data));
}

PaginableFilter& PaginableFilter::LessThan(FilterKey key, FilterValue data)
{
    return Filter(FilterType::Less, std::move(key), std::move(data));
}

PaginableFilter& PaginableFilter::LessOrEqualsThan(FilterKey key, FilterValue data)
{
    return Filter(FilterType::LessOrEquals, std::move(key), std::move(data));
}

// Case sensitivity is not a field of the query but picks another filter type, and with it another
// suffix.
PaginableFilter& PaginableFilter::Contains(FilterKey key, std::string_view text, bool caseSensitive)
{
    return Filter(caseSensitive ? FilterType::Contains : FilterType::IContains, std::move(key), text);
}

PaginableFilter& PaginableFilter::StartsWith(FilterKey key, std::string_view text, bool caseSensitive)
{
    return Filter(caseSensitive ? FilterType::StartsWith : FilterType::IStartsWith, std::move(key), text);
}

PaginableFilter& PaginableFilter::EndsWith(FilterKey key, std::string_view text, bool caseSensitive)
{
    return Filter(caseSensitive ? FilterType::EndsWith : FilterType::IEndsWith, std::move(key), text);
}

// The pattern is passed on as it is; a malformed one is not noticed here.
PaginableFilter& PaginableFilter::Regex(FilterKey key, std::string_view regex, bool caseSensitive)
{
    return Filter(caseSensitive ? FilterType::Regex : FilterType::IRegex, std::move(key), regex);
}

PaginableFilter& PaginableFilter::PayloadType(ContainerType type)
{
    return PayloadType(static_cast<int>(type));
}

// Takes a plain number, so that a type without a name in ContainerType can be searched for too.
PaginableFilter& PaginableFilter::PayloadType(int type)
{
    return Equals({"payload", "type"}, type);
}

// Leaves the filter unchanged, so it can be called again for each load. No conditions give an
// empty query, and an unknown filter type throws here rather than when it was added.
UrlFields PaginableFilter::ToQuery() const
{
    UrlFields query;
    for (const auto& condition : m_filterData)
        query.emplace_back(condition.GetFilter(), condition.GetData());
    return query;
}

// The condition on the payload type as a ready field, for searches that take their parameters
// directly instead of a PaginableFilter.
UrlFields::value_type PayloadTypeField(ContainerType type)
{
    return {Constants::FIND_PARAM_PAYLOAD_TYPE, std::to_string(static_cast<int>(type))};
}

} // namespace orbisk::qel3
