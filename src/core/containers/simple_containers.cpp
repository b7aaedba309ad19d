/*
 * Fetches the bytes behind containers whose JSON does not hold them ready for use. Both DoOnRender
 * overrides store the bytes of a successful answer and then pass every outcome on to the base
 * class. An avatar goes through DoOnRenderAvatar first, which joins that path on success and
 * otherwise renders a fallback file.
 */
#include "core/containers/simple_containers.h"

#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace orbisk::qel3 {

void Base64BinaryContainer::ReadPayload(const Json&)
{
    Render();
}

void Base64BinaryContainer::DoOnRender(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    // Stored before the base call, so that the bytes are in place when listeners hear of the
    // render.
    if (IsSuccess(response) && !IsDisposed())
        SetPayload(response->Bytes());
    ContainerModel::DoOnRender(request, response);
}

std::string LinkToPngFileContainer::RenderURL() const
{
    return Helper::Endpoint(Constants::ENDPOINT_FILES_GET_BY_UUID_TEMPLATE, Payload()).ToString();
}

void LinkToPngFileContainer::RenderAvatar()
{
    SendRenderRequest({this, &LinkToPngFileContainer::DoOnRenderAvatar});
}

void LinkToPngFileContainer::DoOnRender(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (IsSuccess(response) && !IsDisposed())
        m_image = response->Bytes();
    StringContainer::DoOnRender(request, response);
}

void LinkToPngFileContainer::DoOnRenderAvatar(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    const std::string address = request->GetUri().ToString();
    if (IsDisposed()) {
        // Without a response, the state of the request is all there is to log.
        const std::string outcome = response ? fmt::format("w result {}:{}", response->StatusCode(), response->Text())
                                             : fmt::format("Response: {}", EnumName(request->State()));
        LogInfo(fmt::format("CAN'T RUN CALLBACK ON RENDER BECAUSE OBJECT DISPOSED {} {}", address, outcome));
    } else if (IsSuccess(response)) {
        DoOnRender(request, response);
    } else {
        LogWarning("Avatar FILE not found: " + address);
        // RenderURL reads the payload, so it has to change before the render. Render does not lead
        // back here as RenderAvatar would, so a failing fallback is not retried in a loop.
        SetPayload(Constants::USER_PUBLIC_DATA_AVATAR_NOTF_FILE_UUID);
        Render();
    }
}

void LinkToPngFileContainer::OnDispose()
{
    m_image.reset();
    StringContainer::OnDispose();
}

} // namespace orbisk::qel3
