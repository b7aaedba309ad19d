/*
 * Translates between the numbers of an enumeration and their names by searching a list in order,
 * so of two members with one value the first listed gives the name. The entries only view the text
 * passed to the constructor, which must therefore outlive the table, as the macro's literal does.
 */
#include "platform/text/enum_names.h"

#include "platform/errors.h"
#include "platform/text/number_text.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

#include <algorithm>
#include <deque>
#include <ranges>

namespace orbisk {

EnumTable::EnumTable(std::string_view names, std::initializer_list<Value> values)
{
    // Names and values pair up by position, so no value may lack a name. From "Left, Right" the
    // first turn takes "Left" and leaves ", Right"; the next skips the separators.
    for (const Value value : values) {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        m_entries.push_back({name, value.number});
        names.remove_prefix(name.size());
    }
}

const EnumTable::Entry* EnumTable::Find(std::int64_t value) const
{
    const auto found = std::ranges::find(m_entries, value, &Entry::value);
    return found == m_entries.end() ? nullptr : &*found;
}

std::string EnumTable::Name(std::int64_t value) const
{
    const Entry* entry = Find(value);
    return entry ? std::string(entry->name) : std::to_string(value);
}

std::string EnumTable::FlagsName(std::int64_t value) const
{
    // The largest first, so that a member that combines several bits wins over its parts.
    std::vector<Entry> entries = m_entries;
    std::ranges::stable_sort(entries, std::greater(), &Entry::value);

    std::deque<std::string_view> names;
    std::int64_t rest = value;
    // With A=1, B=2 and C=4, the value 5 takes C, then A; adding at the front gives "A, C". The
    // value 9 leaves 8 over and becomes "9".
    for (const Entry& entry : entries) {
        if (entry.value != 0 && (rest & entry.value) == entry.value) {
            names.push_front(entry.name);
            rest &= ~entry.value;
        }
    }
    return rest != 0 || names.empty() ? Name(value) : Join(names, ", ");
}

std::optional<std::int64_t> EnumTable::TryParse(std::string_view text, CaseSensitivity sensitivity) const
{
    const std::string name = Trim(text);
    for (const Entry& entry : m_entries) {
        if (sensitivity == CaseSensitivity::Sensitive ? entry.name == name : EqualsIgnoreCase(entry.name, name))
            return entry.value;
    }
    return TryParseNumber<int>(name);
}

std::int64_t EnumTable::Parse(std::string_view text, CaseSensitivity sensitivity) const
{
    if (const auto value = TryParse(text, sensitivity))
        return *value;
    throw ArgumentError("The enumeration has no member \"" + std::string(text) + '"');
}

} // namespace orbisk
