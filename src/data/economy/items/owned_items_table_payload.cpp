#include "data/economy/items/owned_items_table_payload.h"

#include "core/containers/json_container.h"
#include "data/economy/items/item_payload.h"
#include "data/economy/profile_services.h"
#include "platform/errors.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

std::shared_ptr<JsonContainer<ItemPayload>> OwnedItemData::Item() const
{
    if (!Checked(m_item))
        m_item = Runtime::Get<IProfileServices>().FindCatalogueItem(m_uuid);
    return m_item;
}

std::shared_ptr<ItemPayload> OwnedItemData::Payload() const
{
    return Item() ? m_item->Payload() : nullptr;
}

void OwnedItemData::MapFields(const JsonFields& fields)
{
    fields.Required(UUID_KEY, m_uuid);
    fields.Required(VIEWED_KEY, m_viewed);
}

std::shared_ptr<OwnedItemData> OwnedItemsTablePayload::Item(const std::string& uuid) const
{
    const auto found = m_byUUID.find(uuid);
    return found == m_byUUID.end() ? nullptr : found->second;
}

void OwnedItemsTablePayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    for (const Json& entry : AsArray(Member(json, CONTENT_KEY))) {
        auto item = Make<OwnedItemData>(entry);
        if (!m_byUUID.emplace(item->UUID(), item).second)
            throw FormatError("The owned items list an item twice: " + item->UUID());
        m_content.push_back(std::move(item));
    }
}

} // namespace orbisk::qel3
