#pragma once

#include "core/json/json_serializable.h"

#include <memory>

namespace orbisk::qel3 {

/// A data item that presents the payload of one container. Inherit it `virtual`.
template <class PAYLOAD>
class IValueHolder {
public:
    virtual ~IValueHolder() = default;

    /// From the last load that succeeded, also while a reload runs. Throws InvalidOperationError before the first.
    virtual PAYLOAD Value() const = 0;
    virtual bool HoldsValue() const = 0;
};

/// One that reads and writes itself as its payload does. Changes stay on this device and last until the next load.
template <class P>
class IEditableValueHolder : public virtual IValueHolder<std::shared_ptr<P>>, public virtual IJsonSerializable {
public:
    Json Serialize() const override { return this->Value()->Serialize(); }
    using IJsonSerializable::Deserialize;
    void Deserialize(const Json& json) override { this->Value()->Deserialize(json); }
    void DeserializeVersion(const Json& json, int version) { this->Value()->DeserializeVersion(json, version); }
};

} // namespace orbisk::qel3
