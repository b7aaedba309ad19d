#include "profile/user_data/user_container_item.h"

#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/push_source.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

UserContainerItem::UserContainerItem(std::string key, IfMissing ifMissing)
    : m_key(std::move(key)), m_ifMissing(ifMissing)
{}

ContainerEnvelope& UserContainerItem::RequireHeld() const
{
    if (!Held())
        throw InvalidOperationError("The container " + m_key + " has not been loaded");
    return *m_container;
}

bool UserContainerItem::HoldsOwnContainer() const
{
    return m_container && !m_container->UUID().empty();
}

void UserContainerItem::FollowPushes()
{
    Runtime::Get<IPushSource>().OnContainerUpdated.Add(this, &UserContainerItem::DoOnContainerUpdatedMessage);
}

void UserContainerItem::DoOnContainerUpdatedMessage(const std::string& uuid)
{
    if (m_container && m_container->UUID() == uuid)
        Load();
}

void UserContainerItem::RequestContainer(const std::string& owner, std::string_view permission)
{
    // Answers can overtake each other, and the older one must not have the last word.
    for (const HttpRequestPtr& earlier : Requests()) {
        earlier->Dispose();
        ForgetRequest(earlier);
    }
    if (HoldsOwnContainer())
        return Send(ContainerRequests::Get(m_container->UUID()), {this, &UserContainerItem::DoOnReloaded});
    Send(ContainerRequests::Find({{Constants::FIND_PARAM_OWNER_USERNAME, owner},
                                  {Constants::FIND_PARAM_CONTAINER_NAME, m_key},
                                  {Constants::FIND_PARAM_PERM, std::string(permission)}}));
}

void UserContainerItem::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    TakeAnswer(response);
}

void UserContainerItem::DoOnReloaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    TakeAnswer(response);
}

UserContainerItem::ContainerPtr UserContainerItem::ReadAnswer(const HttpResponse& response) const
{
    const Json answer = ParseJson(response.Text());
    if (const JsonArray* found = answer.if_array())
        return found->empty() ? nullptr : MakeContainer(&found->front());
    return MakeContainer(&answer);
}

void UserContainerItem::TakeAnswer(const HttpResponsePtr& response)
{
    ContainerPtr container;
    try {
        if (IsSuccess(response)) {
            container = ReadAnswer(*response);
            if (!container && m_ifMissing == IfMissing::Empty)
                container = MakeContainer(nullptr);
        }
    } catch (const std::exception& error) {
        LogError("The container " + m_key + " cannot be read: " + error.what());
    }
    if (!container)
        return SetIsReady(false);
    m_container = std::move(container);
    DoOnContainerTaken();
}

void UserContainerItem::OnDispose()
{
    m_container.reset();
    if (const auto pushes = Runtime::Find<IPushSource>())
        pushes->OnContainerUpdated.RemoveAll(this);
    DataItemBase::OnDispose();
}

UserPublicItemBase::UserPublicItemBase(std::string username, std::string key, IfMissing ifMissing)
    : UserContainerItem(std::move(key), ifMissing), m_username(std::move(username))
{
    FollowPushes();
}

UserPublicItemBase::UserPublicItemBase(std::string key, IfMissing ifMissing)
    : UserContainerItem(std::move(key), ifMissing)
{}

void UserPublicItemBase::DoLoad()
{
    RequestContainer(m_username, Constants::PERMISSION_PUBLIC_SERVER_SIDE_ONLY);
}

UserPrivateItemBase::UserPrivateItemBase(std::string key, IfMissing ifMissing)
    : UserContainerItem(std::move(key), ifMissing)
{
    FollowPushes();
}

void UserPrivateItemBase::Load()
{
    const auto self = KeepAlive();
    CheckDisposed();
    if (!Auth::Instance().IsLoggedIn())
        return;
    if (IsLoading())
        DoLoad();
    else
        UserContainerItem::Load();
}

void UserPrivateItemBase::DoLoad()
{
    // The server keeps the done tasks public, although only their owner's client reads them.
    const bool isPublic = Key() == Constants::USER_PRIVATE_DATA_DONE_TASKS_KEY;
    RequestContainer(Auth::Instance().Username(), isPublic ? Constants::PERMISSION_PUBLIC_SERVER_SIDE_ONLY
                                                           : Constants::PERMISSION_PRIVATE_SERVER_SIDE_ONLY);
}

} // namespace orbisk::qel3
