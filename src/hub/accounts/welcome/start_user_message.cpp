#include "hub/accounts/welcome/start_user_message.h"

#include "core/service/helper.h"
#include "platform/json/json.h"

namespace orbisk {

bool StartUserMessage::Deserialize(const Json& container)
{
    const Json* url = FindMember(container, "url");
    const Json* payload = FindMember(container, "payload");
    if (!url || !url->is_string() || !payload)
        return false;
    const std::string id = qel3::Helper::GetStringValueFromUrl(std::string_view(url->as_string()));
    if (id.empty() || !DeserializePayload(*payload))
        return false;
    uuid = id;
    return true;
}

bool StartUserMessage::DeserializePayload(const Json& payload)
{
    const Json* value = FindMember(payload, "value");
    if (!value || !value->is_object())
        return false;
    const Json* isShown = FindMember(*value, "show");
    const Json* isOnce = FindMember(*value, "show_once");
    const Json* app = FindMember(*value, "application");
    const Json* titleJson = FindMember(*value, "title");
    const Json* descriptionJson = FindMember(*value, "description");
    if (!isShown || !isShown->is_bool() || !isOnce || !isOnce->is_bool() || !app || !app->is_string() || !titleJson ||
        !descriptionJson)
        return false;
    qel3::LocalizedString newTitle{std::string()};
    qel3::LocalizedString newDescription{std::string()};
    try {
        newTitle.Deserialize(*titleJson);
        newDescription.Deserialize(*descriptionJson);
    } catch (const std::exception&) {
        return false;
    }
    show = isShown->as_bool();
    show_once = isOnce->as_bool();
    application = std::string(app->as_string());
    title = std::move(newTitle);
    description = std::move(newDescription);
    return true;
}

std::string StartUserMessage::SeserializePayloadWtihNewType(int type) const
{
    JsonObject value;
    value["show"] = show;
    value["show_once"] = show_once;
    value["application"] = application;
    value["title"] = title.Serialize();
    value["description"] = description.Serialize();
    JsonObject payload;
    payload["value"] = std::move(value);
    payload["type"] = type;
    return WriteIndentedJson(payload);
}

} // namespace orbisk
