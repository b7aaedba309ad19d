#pragma once

#include "platform/text/format.h"
#include "platform/text/type_name.h"

#include <memory>

namespace orbisk::qel3 {

/// What a condition tests: a container's field, one of the item's own tests, or a nested condition set.
enum class FilterFlagType : int {
    Custom1 = -1,
    Custom2 = -2,
    Custom3 = -3,
    Custom4 = -4,
    Custom5 = -5,
    Custom6 = -6,
    Custom7 = -7,
    Custom8 = -8,
    Custom9 = -9,
    ContainerName = 1,
    ContainerUUID = 2,
    CreatedDate = 3,
    ModifiedDate = 4,
    OwnerLogin = 5,
    ContainerType = 6,
    Complex1 = 1001,
    Complex2 = 1002,
    Complex3 = 1003,
    Complex4 = 1004,
    Complex5 = 1005,
    Complex6 = 1006,
    Complex7 = 1007,
    Complex8 = 1008,
    Complex9 = 1009,
};
ORBISK_ENUM_NAMES(FilterFlagType, Custom1, Custom2, Custom3, Custom4, Custom5, Custom6, Custom7, Custom8, Custom9,
                  ContainerName, ContainerUUID, CreatedDate, ModifiedDate, OwnerLogin, ContainerType, Complex1,
                  Complex2, Complex3, Complex4, Complex5, Complex6, Complex7, Complex8, Complex9);

enum class ComparisonType : int {
    Equal = 1,
    Contains = 2,
    ContainedBy = 3,
    Greater = 4,
    Less = 5,
    NotGreater = 6,
    NotLess = 7,
    NotEqual = 8,
    Complex = 1000,
};
ORBISK_ENUM_NAMES(ComparisonType, Equal, Contains, ContainedBy, Greater, Less, NotGreater, NotLess, NotEqual, Complex);

/// The value that a condition compares with: of any type, since higher tiers filter by their own objects; or none.
/// Copies share the value, and two are equal only if they share it.
class ConditionData {
public:
    ConditionData() = default;
    ConditionData(std::nullptr_t) {}
    ConditionData(const char* text) : ConditionData(std::string(text)) {}

    /// Shares the object.
    template <class T>
    ConditionData(std::shared_ptr<T> object) : m_value(std::move(object)), m_type(&typeid(T)), m_toText(&TextOf<T>)
    {}

    template <class T>
    ConditionData(T value) : ConditionData(std::make_shared<T>(std::move(value)))
    {}

    explicit operator bool() const { return m_value != nullptr; }

    /// Null unless the value was given as exactly a `T`, or as a shared pointer to one.
    template <class T>
    const T* GetIf() const
    {
        return m_value && *m_type == typeid(T) ? static_cast<const T*>(m_value.get()) : nullptr;
    }

    /// Throws InvalidCastError where `GetIf` gives null.
    template <class T>
    const T& Get() const
    {
        const T* value = GetIf<T>();
        if (!value)
            ThrowWrongType(typeid(T));
        return *value;
    }

    std::string ToString() const { return m_value ? m_toText(m_value.get()) : "null"; }
    const void* Identity() const { return m_value.get(); }

    bool operator==(const ConditionData& other) const { return m_value == other.m_value; }

private:
    template <class T>
    static std::string TextOf(const void* erased)
    {
        const T& value = *static_cast<const T*>(erased);
        if constexpr (std::is_arithmetic_v<T> || NamedEnum<T> || std::is_convertible_v<T, std::string_view> ||
                      requires { value.ToString(); })
            return ToText(value);
        else if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<std::int64_t>(value));
        else
            return TypeName(typeid(value));
    }

    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    std::shared_ptr<const void> m_value;
    const std::type_info* m_type = nullptr;
    std::string (*m_toText)(const void*) = nullptr;
};

/// One test that an item of a list has to pass.
struct ConditionItemInfo {
    FilterFlagType m_flag{};
    ComparisonType m_comparison{};
    ConditionData m_data;

    std::string ToString() const;

    bool operator==(const ConditionItemInfo&) const = default;
};

} // namespace orbisk::qel3

template <>
struct std::hash<orbisk::qel3::ConditionItemInfo> {
    std::size_t operator()(const orbisk::qel3::ConditionItemInfo& condition) const;
};
