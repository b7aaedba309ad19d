#pragma once

#include "platform/json/json.h"

namespace orbisk::qel3 {

/// The JSON form of a payload, taken when it is passed. It lets an event carry payloads that this tier cannot name.
struct Serialized {
    template <class T>
    requires requires(const T& payload) { payload.Serialize(); }
    Serialized(const T& payload) : json(payload.Serialize()) {}

    template <class T>
    Serialized(const std::shared_ptr<T>& payload) : json(payload ? Json(payload->Serialize()) : Json())
    {}

    Json json;
};

} // namespace orbisk::qel3
