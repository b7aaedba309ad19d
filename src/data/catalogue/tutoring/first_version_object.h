#pragma once

#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

/// Base of the tutoring records, which have version 0 alone: asked to read another, they throw NotImplementedError.
class FirstVersionObject : public QEL3JsonObject {
public:
    int SerializatorVersion() const final { return 0; }
    void DeserializeVersion(const Json& json, int version) final;

    static void RequireFirstVersion(int version);
};

} // namespace orbisk::qel3
