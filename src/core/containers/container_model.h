#pragma once

#include "core/containers/container_envelope.h"

namespace orbisk::qel3 {

/// A container whose payload is a `T`. A derived class decides how that is read, in `ReadPayload`.
template <class T>
class ContainerModel : public ContainerEnvelope {
public:
    const T& Payload() const { return Checked(m_payload); }
    void SetPayload(T payload) { Checked(m_payload) = std::move(payload); }

private:
    T m_payload{};
};

} // namespace orbisk::qel3
