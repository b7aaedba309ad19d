/*
 * Keeps a comment in step with the server. Reading it subscribes to the push source; a report for
 * its uuid starts a load, and the answer is deserialized, which passes through the subscription
 * again. A change reported during a load makes that answer void and sends a second request.
 */
#include "profile/comments/comment_container.h"

#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/push_source.h"
#include "platform/http/http_response.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

// Filled by setters and not read from JSON, so it does not subscribe to changes here.
CommentContainer::Ptr CommentContainer::GetUndefined(std::string uuid, int index)
{
    auto placeholder = Make<CommentContainer>();
    placeholder->SetPayload(CommentPayload::GetUndefined(std::move(uuid), index));
    placeholder->SetType(ContainerType::Comment);
    placeholder->SetPerm(Permission::PublicServerSideOnly);
    return placeholder;
}

std::string CommentContainer::OwnerLogin() const
{
    return IsPlaceholder() ? Constants::SPECIAL_USERNAME : JsonContainer::OwnerLogin();
}

void CommentContainer::DeserializeVersion(const Json& json, int version)
{
    JsonContainer::DeserializeVersion(json, version);
    Runtime::Get<IPushSource>().OnContainerUpdated.AddUnique(this, &CommentContainer::DoOnContainerUpdated);
}

void CommentContainer::DoOnContainerUpdated(const std::string& uuid)
{
    if (IsDisposed() || uuid != UUID())
        return;
    // Must be asked before Load, which may itself change the answer.
    m_changedWhileLoading = IsLoading();
    Load();
}

void CommentContainer::DoLoad()
{
    Send(ContainerRequests::Get(UUID()));
}

// The exchange clears the flag, so the second answer counts unless another change comes in
// between. A failed answer leaves the old content in place.
void CommentContainer::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    // This answer may be older than the change.
    if (std::exchange(m_changedWhileLoading, false))
        return DoLoad();
    if (IsSuccess(response))
        Deserialize(response->Text());
    SetIsReady(IsSuccess(response));
}

// Overrides the method of both bases, so each has to be called by name.
void CommentContainer::OnDispose()
{
    Runtime::Get<IPushSource>().OnContainerUpdated.RemoveAll(this);
    DataItem::OnDispose();
    JsonContainer::OnDispose();
}

} // namespace orbisk::qel3
