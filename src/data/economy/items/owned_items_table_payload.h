#pragma once

#include "data/economy/read_only_payload.h"

#include <unordered_map>

namespace orbisk::qel3 {

class ItemPayload;
template <class T>
class JsonContainer;

/// One item that the user owns.
class OwnedItemData : public ReadOnlyPayload {
public:
    static constexpr char UUID_KEY[] = "uuid";
    static constexpr char VIEWED_KEY[] = "viewed";

    int SerializatorVersion() const override { return 0; }

    const std::string& UUID() const { return Checked(m_uuid); }
    void SetUUID(std::string uuid) { m_uuid = std::move(uuid); }
    bool WasViewed() const { return Checked(m_viewed); }

    /// Both are null until the profile's items catalogue has this item; from then on it is kept.
    std::shared_ptr<JsonContainer<ItemPayload>> Item() const;
    std::shared_ptr<ItemPayload> Payload() const;

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_uuid;
    bool m_viewed = false;
    mutable std::shared_ptr<JsonContainer<ItemPayload>> m_item;
};

/// The payload of "8000_items". An item that is listed twice fails the read.
class OwnedItemsTablePayload : public ReadOnlyPayload {
public:
    static constexpr char CONTENT_KEY[] = "content";

    using Entries = std::vector<std::shared_ptr<OwnedItemData>>;

    int SerializatorVersion() const override { return 0; }

    /// In the server's order.
    const Entries& Items() const { return m_content; }
    /// Null for an item that the user does not own.
    std::shared_ptr<OwnedItemData> Item(const std::string& uuid) const;

    void DeserializeVersion(const Json& json, int version) override;

private:
    Entries m_content;
    std::unordered_map<std::string, std::shared_ptr<OwnedItemData>> m_byUUID;
};

} // namespace orbisk::qel3
