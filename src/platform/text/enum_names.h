#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its names. Put it right after the enumeration, with `friend` in front inside a class:
///
///     enum class Side { Left, Right = 5 };
///     ORBISK_ENUM_NAMES(Side, Left, Right);
///
///     class Door {
///         enum class State { Open, Shut };
///         friend ORBISK_ENUM_NAMES(State, Open, Shut);
///     };
#define ORBISK_ENUM_NAMES(Enum, ...)                                                                                   \
    inline const ::orbisk::EnumTable& EnumTableOf(Enum)                                                                \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::orbisk::EnumTable enumTable(#__VA_ARGS__, {__VA_ARGS__});                                       \
        return enumTable;                                                                                              \
    }                                                                                                                  \
    static_assert(true)

namespace orbisk {

enum class CaseSensitivity { Sensitive, Insensitive };

/// The members of one enumeration, in the order in which they were listed.
class EnumTable {
public:
    struct Value {
        template <class E>
        constexpr Value(E member) : number(static_cast<std::int64_t>(member))
        {}
        std::int64_t number;
    };
    struct Entry {
        std::string_view name;
        std::int64_t value;
    };

    /// `names` is a comma-separated literal with one name for each value.
    EnumTable(std::string_view names, std::initializer_list<Value> values);

    const std::vector<Entry>& Entries() const { return m_entries; }
    const Entry* Find(std::int64_t value) const;
    std::string Name(std::int64_t value) const;
    std::string FlagsName(std::int64_t value) const;
    std::optional<std::int64_t> TryParse(std::string_view text, CaseSensitivity sensitivity) const;
    std::int64_t Parse(std::string_view text, CaseSensitivity sensitivity) const;

private:
    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    EnumTableOf(value);
};

/// The member's name, or the decimal number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTableOf(value).Name(static_cast<std::int64_t>(value));
}

/// For bit sets: "A, C", or the decimal number if some bit has no name.
template <NamedEnum E>
std::string EnumFlagsName(E value)
{
    return EnumTableOf(value).FlagsName(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
bool IsEnumDefined(E value)
{
    return EnumTableOf(value).Find(static_cast<std::int64_t>(value)) != nullptr;
}

/// Takes a member's name or any decimal number; check outside input with IsEnumDefined.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, CaseSensitivity sensitivity = CaseSensitivity::Sensitive)
{
    const auto value = EnumTableOf(E{}).TryParse(text, sensitivity);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Throws ArgumentError where TryParseEnum gives nothing.
template <NamedEnum E>
E ParseEnum(std::string_view text, CaseSensitivity sensitivity = CaseSensitivity::Sensitive)
{
    return static_cast<E>(EnumTableOf(E{}).Parse(text, sensitivity));
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace orbisk
