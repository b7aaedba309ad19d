#pragma once

#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

/// Base of the payloads that only the server writes.
class ReadOnlyPayload : public QEL3JsonObject {
public:
    /// Throws NotImplementedError.
    Json Serialize() const final;
};

[[noreturn]] void ThrowNeverWritten(const std::type_info& payload);

} // namespace orbisk::qel3
