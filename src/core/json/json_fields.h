#pragma once

#include "core/json/json_serializable.h"

namespace orbisk::qel3 {

/// One pass over an object's members, which either reads them from JSON or writes them to it, so that a class lists
/// each member once. Rows are written in their order. A member can be anything that has a JsonConverter.
class JsonFields {
public:
    static JsonFields Reading(const Json& source, int version) { return {&source, nullptr, version}; }
    static JsonFields Writing(JsonObject& target, int version) { return {nullptr, &target, version}; }

    /// The version being read; or the class's own, when writing.
    int Version() const { return m_version; }

    /// For a row that needs code of its own: one of the two is null, and both are in a version without the row.
    const Json* Source() const { return m_source; }
    JsonObject* Target() const { return m_target; }

    /// The rows that came with `version`, and those that `version` was the last to have.
    JsonFields Since(int version) const { return When(m_version >= version); }
    JsonFields Until(int version) const { return When(m_version <= version); }

    /// The key must be there. Its value may be null only if the member is a `std::optional`.
    template <class T>
    void Required(std::string_view key, T& member) const
    {
        if (m_source)
            member = As<T>(Member(*m_source, key));
        else if (m_target)
            Write(key, ToJsonValue(member));
    }

    /// A key that is missing or null leaves the member as it is.
    template <class T>
    void Optional(std::string_view key, T& member) const
    {
        if (!IsAbsent(key))
            Required(key, member);
    }

    /// A key that is missing or null gives `fallback`.
    template <class T>
    void OrDefault(std::string_view key, T& member, std::type_identity_t<T> fallback = T()) const
    {
        if (IsAbsent(key))
            member = std::move(fallback);
        else
            Required(key, member);
    }

    /// A value that is written but never read.
    void Write(std::string_view key, Json value) const;

private:
    JsonFields(const Json* source, JsonObject* target, int version)
        : m_source(source), m_target(target), m_version(version)
    {}

    JsonFields When(bool applies) const { return applies ? *this : JsonFields(nullptr, nullptr, m_version); }
    bool IsAbsent(std::string_view key) const { return m_source && !HasValue(*m_source, key); }

    const Json* m_source;
    JsonObject* m_target;
    int m_version;
};

} // namespace orbisk::qel3
