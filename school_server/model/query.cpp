#include "school_server/model/query.h"

#include "platform/text/number_text.h"
#include "platform/text/strings.h"
#include "school_server/model/envelope.h"
#include "school_server/model/lookups.h"
#include "school_server/model/payloads.h"

namespace orbisk::school {
namespace {

using Path = std::vector<std::string>;
using FieldReader = Json (*)(const Container&);

/// What can be searched outside the payload's value. Dates are numbers here.
const std::map<Path, FieldReader> ENVELOPE_FIELDS = {
    {{"uuid"}, [](const Container& each) { return TextValue(each.uuid); }},
    {{"name"}, [](const Container& each) { return TextValue(each.name); }},
    {{"perm"}, [](const Container& each) { return TextValue(each.perm); }},
    {Path{"owner", "username"}, [](const Container& each) { return TextValue(each.owner); }},
    {{"content_type"}, [](const Container& each) { return TextValue(ContentType(each)); }},
    {{"type"}, [](const Container& each) { return Json(each.type); }},
    {Path{"payload", "type"}, [](const Container& each) { return Json(each.type); }},
    {{"created"}, [](const Container& each) { return Json(each.created); }},
    {{"last_modified"}, [](const Container& each) { return Json(each.modified); }},
};

bool IsInValue(const Path& path)
{
    return path.size() >= 2 && path[0] == "payload" && path[1] == "value";
}

Path Checked(Path path)
{
    if (!IsInValue(path) && !ENVELOPE_FIELDS.contains(path)) {
        throw Refusal(400, "Unknown field: " + Join(path, "."));
    }
    return path;
}

/// Null where the container has nothing.
Json Resolve(const Container& container, const Path& path)
{
    if (!IsInValue(path)) {
        return ENVELOPE_FIELDS.at(path)(container);
    }
    const Json* found = &container.value;
    for (auto key = path.begin() + 2; found && key != path.end(); ++key) {
        found = FindMember(*found, *key);
    }
    return found ? *found : Json();
}

std::string DateAsNumber(std::string text)
{
    // The plus sign of an unescaped zone offset arrives as a blank.
    if (const auto blank = text.find(' ', std::size("2000-01-01T")); blank != std::string::npos) {
        text[blank] = '+';
    }
    const auto microseconds = ParseTimestamp(text);
    if (!microseconds) {
        throw Refusal(400, "Not a date: " + text);
    }
    return std::to_string(*microseconds);
}

std::optional<std::size_t> ReadCount(const Fields& fields, const char* name)
{
    const auto text = FindField(fields, name);
    const auto count = TryParseNumber<int>(text.value_or("0"));
    if (!count || *count < 0) {
        throw Refusal(400, fmt::format("\"{}\" must be a whole number.", name));
    }
    return text ? count : std::nullopt;
}

} // namespace

Query::Query(const Fields& fields) : offset(ReadCount(fields, "offset").value_or(0)), limit(ReadCount(fields, "limit"))
{
    for (const auto& [key, text] : fields) {
        if (key != "offset" && key != "limit") {
            m_key += fmt::format("{}\n{}\n", key, text);
        }
        if (key == "ordering") {
            m_orderings.push_back({Checked(Split(TrimStart(text, "-"), '.')), text.starts_with('-')});
        } else if (key != "offset" && key != "limit") {
            AddFilter(key, text);
        }
    }
}

void Query::AddFilter(const std::string& key, const std::string& text)
{
    Path path = Split(key, "__");
    std::string lookup = "exact";
    if (path.size() > 1 && IsLookup(path.back())) {
        lookup = path.back();
        path.pop_back();
    }
    const bool isDate = path[0] == "created" || path[0] == "last_modified";
    Filter& filter = m_filters[key];
    filter.path = Checked(path);
    filter.alternatives.push_back(MakeLookup(lookup, isDate ? DateAsNumber(text) : text));

    if (lookup == "exact") {
        using enum Exact::Field;
        const std::optional<Exact::Field> field = path == Path{"uuid"}   ? std::optional(Uuid)
                                                  : path == Path{"name"} ? std::optional(Name)
                                                  : path == Path{"type"} || path == Path{"payload", "type"}
                                                      ? std::optional(Type)
                                                      : std::nullopt;
        if (field) {
            Exact& exact = m_exacts.try_emplace(key, Exact{*field, {}}).first->second;
            exact.values.push_back(text);
        }
    }
}

std::vector<const Container*> Query::Select(std::span<const Container* const> candidates,
                                            const Visibility& visible) const
{
    // The values that a match is ordered by are read once, rather than at each comparison.
    std::vector<std::pair<std::vector<Json>, const Container*>> matches;
    for (const Container* container : candidates) {
        if (visible(*container) && Matches(*container)) {
            std::vector<Json> values;
            for (const Ordering& ordering : m_orderings) {
                values.push_back(Resolve(*container, ordering.path));
            }
            matches.emplace_back(std::move(values), container);
        }
    }
    if (!m_orderings.empty()) {
        std::ranges::stable_sort(
            matches, [this](const auto& left, const auto& right) { return IsBefore(left.first, right.first); });
    }
    std::vector<const Container*> ordered;
    ordered.reserve(matches.size());
    for (const auto& [values, container] : matches) {
        ordered.push_back(container);
    }
    return ordered;
}

std::vector<Query::Exact> Query::Exacts() const
{
    std::vector<Exact> exacts;
    for (const auto& [key, exact] : m_exacts) {
        exacts.push_back(exact);
    }
    return exacts;
}

std::span<const Container* const> Query::Page(std::span<const Container* const> matches) const
{
    const auto rest = matches.subspan(std::min(offset, matches.size()));
    return rest.first(std::min(limit.value_or(rest.size()), rest.size()));
}

bool Query::Matches(const Container& container) const
{
    for (const auto& [key, filter] : m_filters) {
        const Json stored = Resolve(container, filter.path);
        if (stored.is_null() || std::ranges::none_of(filter.alternatives, [&](auto& test) { return test(stored); })) {
            return false;
        }
    }
    return true;
}

bool Query::IsBefore(const std::vector<Json>& left, const std::vector<Json>& right) const
{
    // Values of different sorts do not compare, so they are grouped first, with what is missing at the end.
    const auto sort = [](const Json& value) {
        return value.is_number() ? 0 : value.is_string() ? 1 : value.is_bool() ? 2 : 3;
    };
    for (std::size_t each = 0; each < m_orderings.size(); ++each) {
        const bool descending = m_orderings[each].descending;
        const Json& first = left[each];
        const Json& second = right[each];
        if (sort(first) != sort(second)) {
            return sort(first) < sort(second);
        }
        if (const auto order = CompareValues(first, second); order < 0 || order > 0) {
            return (order < 0) != descending;
        }
    }
    return false;
}

} // namespace orbisk::school
