#pragma once

// Each typed class lists its members once, in write order, in a specialisation of `Description`:
//
//     template <>
//     struct Description<Texture> {
//         static constexpr auto MEMBERS = std::tuple{Field{"type", &Texture::type}, Field{"sv", &Texture::sv}};
//     };
//
// The JSON and MessagePack formatters are both derived from that list. A `Computed` member is written to JSON only
// and dropped when read; `ARRAY_FORM` makes the MessagePack form an array by position instead of a map by key.

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace orbisk::qel3v {

template <class Class, class Value>
struct Field {
    using Type = Value;
    static constexpr bool COMPUTED = false;

    std::string_view key;
    Value Class::*member;

    template <class Object>
    const Value& Get(const Object& object) const
    {
        return object.*member;
    }
    template <class Object>
    Value& Access(Object& object) const
    {
        return object.*member;
    }
};

template <class Class, class Value>
struct Computed {
    using Type = Value;
    static constexpr bool COMPUTED = true;

    std::string_view key;
    Value (Class::*getter)() const;

    template <class Object>
    Value Get(const Object& object) const
    {
        return (object.*getter)();
    }
};

template <class T>
struct Description;

template <class T>
concept Described = requires
{
    Description<T>::MEMBERS;
};

template <class T>
constexpr bool ArrayForm()
{
    if constexpr (requires { Description<T>::ARRAY_FORM; })
        return Description<T>::ARRAY_FORM;
    else
        return false;
}

template <class T>
constexpr std::size_t MemberCount()
{
    return std::tuple_size_v<std::remove_cvref_t<decltype(Description<T>::MEMBERS)>>;
}

template <class T, std::size_t I>
constexpr const auto& MemberAt()
{
    return std::get<I>(Description<T>::MEMBERS);
}

/// Calls `visit(member, index)` for each member in write order.
template <class T, class Visit>
constexpr void ForEachMember(Visit&& visit)
{
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (visit(MemberAt<T, I>(), std::integral_constant<std::size_t, I>{}), ...);
    }
    (std::make_index_sequence<MemberCount<T>()>{});
}

} // namespace orbisk::qel3v
