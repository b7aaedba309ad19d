#pragma once

#include "core/containers/json_container.h"
#include "core/json/qel3_json_object.h"
#include "data/economy/versioned_value.h"

namespace orbisk::qel3 {

/// The names that an item's set can have.
class ItemsSetsPayload : public VersionedValue {
public:
    static constexpr char CONTENT_KEY[] = "content";

    const std::vector<std::string>& Sets() const { return m_sets; }

    /// Newer data is ignored without a report.
    using VersionedValue::Deserialize;
    void Deserialize(const Json& json) override { DeserializeVersion(json, Read<int>(json, SERIALIZER_VERSION_KEY)); }

private:
    void MapFields(const JsonFields& fields) override { fields.Required(CONTENT_KEY, m_sets); }

    std::vector<std::string> m_sets;
};

/// The names that an item's type can have.
class ItemsTypesPayload : public QEL3JsonObject {
public:
    static constexpr char CONTENT_KEY[] = "content";

    int SerializatorVersion() const override { return 0; }

    const std::vector<std::string>& Types() const { return m_types; }

private:
    void MapFields(const JsonFields& fields) override { fields.Required(CONTENT_KEY, m_types); }

    std::vector<std::string> m_types;
};

using ItemsSetsContainer = JsonContainer<ItemsSetsPayload>;
using ItemsTypesContainer = JsonContainer<ItemsTypesPayload>;

} // namespace orbisk::qel3
