#pragma once

#include "core/containers/container_model.h"
#include "platform/crypto/bytes.h"

namespace orbisk::qel3 {

/// A container of one plain value, which it reads but does not write back.
template <class T>
class PlainValueContainer : public ContainerModel<T> {
protected:
    void ReadPayload(const Json& payload) override
    {
        this->SetPayload(As<T>(ContainerEnvelope::PayloadValue(payload)));
    }
};

class StringContainer : public PlainValueContainer<std::string> {};
class IntContainer : public PlainValueContainer<int> {};
class JsonDataContainer : public PlainValueContainer<Json> {};

/// A container of bytes. Reading it starts a render, and the bytes are there when OnRender is raised.
class Base64BinaryContainer : public ContainerModel<std::optional<Bytes>> {
protected:
    void ReadPayload(const Json& payload) override;
    void DoOnRender(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
};

/// A container whose payload is the uuid of a picture file, which a render downloads.
class LinkToPngFileContainer : public StringContainer {
public:
    /// None until a render has succeeded.
    const std::optional<Bytes>& Image() const { return Checked(m_image); }
    void SetImage(std::optional<Bytes> image) { Checked(m_image) = std::move(image); }

    /// Throws ArgumentError if the payload cannot name a file.
    std::string RenderURL() const override;

    /// A render that, if it fails, switches the payload to the fallback avatar and tries once more.
    void RenderAvatar();

protected:
    void DoOnRender(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void OnDispose() override;

private:
    void DoOnRenderAvatar(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::optional<Bytes> m_image;
};

} // namespace orbisk::qel3
