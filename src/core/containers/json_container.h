#pragma once

#include "core/containers/container_model.h"

namespace orbisk::qel3 {

/// A container whose payload is a serializable object. Each read makes a new payload; before the first it is null.
///
///     auto badge = Make<JsonContainer<BadgePayload>>(envelope);
///     Show(badge->UUID(), badge->Payload()->Name());
template <class T>
class JsonContainer : public ContainerModel<std::shared_ptr<T>> {
public:
    using PayloadType = T;

    Json Serialize() const override
    {
        Json json = ContainerEnvelope::Serialize();
        ContainerEnvelope::SetPayloadValue(json, ToJsonValue(this->Payload()));
        return json;
    }

protected:
    void ReadPayload(const Json& payload) override
    {
        this->SetPayload(As<std::shared_ptr<T>>(ContainerEnvelope::PayloadValue(payload)));
    }
};

} // namespace orbisk::qel3
