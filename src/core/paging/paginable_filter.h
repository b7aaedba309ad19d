#pragma once

#include "core/containers/container_type.h"
#include "platform/identity/uri.h"
#include "platform/text/format.h"

#include <source_location>
#include <string>
#include <vector>

namespace orbisk::qel3 {

/// How a search compares. The members with a leading I ignore case.
enum class FilterType : int {
    Equals,
    In,
    Contains,
    IContains,
    Greater,
    GreaterOrEquals,
    Less,
    LessOrEquals,
    StartsWith,
    IStartsWith,
    EndsWith,
    IEndsWith,
    Regex,
    IRegex,
};

/// The member names that lead to a field of a container: {"owner", "username"}.
using FilterKey = std::vector<std::string>;

/// Anything that has a text form, which is all that a search needs of it. A container type counts as its number.
struct FilterValue {
    template <class T>
    FilterValue(const T& value) : text(ToText(value))
    {}
    FilterValue(ContainerType type) : FilterValue(static_cast<int>(type)) {}

    std::string text;
};

/// One condition of a search, which travels as one query parameter.
struct FilterData {
    static constexpr std::string_view PAGINATOR_SEPARATOR = "__";

    FilterType Type;
    FilterKey Key;
    FilterValue Data;

    std::string GetPaginatorKeyParam() const;
    /// The lookup suffix; empty for `Equals`. Throws OutOfRangeError for an unknown type.
    std::string GetPaginatorFilterParam() const;
    /// The parameter's name, as in "payload__value__price__gt".
    std::string GetFilter() const;
    const std::string& GetData() const { return Data.text; }
};

/// The conditions of a search, in the order of its query parameters.
///
///     PaginableFilter(ContainerType::Goods).Equals({"owner", "username"}, owner).GreaterThan({"size"}, 0)
class PaginableFilter {
public:
    using Place = std::source_location;

    PaginableFilter(Place origin = Place::current()) : m_origin(origin) {}
    explicit PaginableFilter(ContainerType type, Place origin = Place::current()) : m_origin(origin)
    {
        PayloadType(type);
    }
    explicit PaginableFilter(int type, Place origin = Place::current()) : m_origin(origin) { PayloadType(type); }

    PaginableFilter& Filter(FilterType type, FilterKey key, FilterValue data);
    PaginableFilter& Equals(FilterKey key, FilterValue data);
    PaginableFilter& In(FilterKey key, FilterValue data);
    PaginableFilter& GreaterThan(FilterKey key, FilterValue data);
    PaginableFilter& GreaterOrEqualsThan(FilterKey key, FilterValue data);
    PaginableFilter& LessThan(FilterKey key, FilterValue data);
    PaginableFilter& LessOrEqualsThan(FilterKey key, FilterValue data);
    PaginableFilter& Contains(FilterKey key, std::string_view text, bool caseSensitive);
    PaginableFilter& StartsWith(FilterKey key, std::string_view text, bool caseSensitive);
    PaginableFilter& EndsWith(FilterKey key, std::string_view text, bool caseSensitive);
    PaginableFilter& Regex(FilterKey key, std::string_view regex, bool caseSensitive);
    PaginableFilter& PayloadType(ContainerType type);
    PaginableFilter& PayloadType(int type);

    UrlFields ToQuery() const;
    /// The code that made this search, for the log when it fails.
    const Place& Origin() const { return m_origin; }

private:
    Place m_origin;
    std::vector<FilterData> m_filterData;
};

/// The condition that a search finds containers of one kind only, as one query field. Searches that are not built
/// with a `PaginableFilter` start from it, so that the field is written in one place.
UrlFields::value_type PayloadTypeField(ContainerType type);

} // namespace orbisk::qel3
