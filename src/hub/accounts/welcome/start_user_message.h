#pragma once

#include "core/values/localized_string.h"

namespace orbisk {

/// One start-up message, read from its container: a payload of type 108 with "show", "show_once", "application",
/// "title" and "description".
class StartUserMessage {
public:
    static constexpr int PAYLOAD_TYPE = 108;
    /// The type under which a show-once message is put away once it has been read.
    static constexpr int SWITCHED_OFF_PAYLOAD_TYPE = -108;

    /// False, leaving the message as it was, for an element that is no such container.
    bool Deserialize(const Json& container);
    bool DeserializePayload(const Json& payload);
    /// The payload, with the message's present values, as indented JSON: "value" first, then "type".
    std::string SeserializePayloadWtihNewType(int type) const;

    const std::string& UUID() const { return uuid; }
    bool ShowOnce() const { return show_once; }
    const qel3::LocalizedString& Title() const { return title; }
    const qel3::LocalizedString& Description() const { return description; }

private:
    std::string uuid;
    bool show_once = false;
    bool show = false;
    std::string application;
    qel3::LocalizedString title{std::string()};
    qel3::LocalizedString description{std::string()};
};

} // namespace orbisk
