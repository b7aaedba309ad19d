#include "profile/user_data/user_container_item.h"

#include "core/paging/answer_parsing.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/push_source.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/workers.h"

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
    ++m_asked;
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

namespace {

/// A search answers with a list, of which the first is taken; a reload with the container itself.
template <class MakeContainer>
std::shared_ptr<ContainerEnvelope> ReadWith(const HttpResponse& response, const MakeContainer& make)
{
    const Json answer = ParseJson(response.Text());
    if (const JsonArray* found = answer.if_array())
        return found->empty() ? nullptr : make(&found->front());
    return make(&answer);
}

} // namespace

struct UserContainerItem::Reading {
    ContainerPtr container;
    std::optional<std::string> error;
};

UserContainerItem::ContainerPtr UserContainerItem::ReadAnswer(const HttpResponse& response) const
{
    return ReadWith(response, [this](const Json* envelope) { return MakeContainer(envelope); });
}

void UserContainerItem::TakeAnswer(const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);
    if (response->Text().size() >= PARSED_AWAY_FROM && WorkerMaker() && ReadsLongAnswersAway())
        return ReadAway(response);
    ContainerPtr container;
    try {
        container = ReadAnswer(*response);
    } catch (const std::exception& error) {
        const std::string why = error.what();
        return Take(nullptr, &why);
    }
    Take(std::move(container), nullptr);
}

void UserContainerItem::ReadAway(const HttpResponsePtr& response)
{
    const auto reading = std::make_shared<Reading>();
    const Callback<> done = {this, [this, reading, load = LoadGeneration(), asked = m_asked] {
                                 if (IsDisposed() || load != LoadGeneration() || asked != m_asked || !IsLoading())
                                     return;
                                 Take(std::move(reading->container), reading->error ? &*reading->error : nullptr);
                             }};
    // The worker holds the answer, which nobody changes once it has come. The container is handed over with the post,
    // the worker's last hold on it, so that it is let go on the main thread if nobody takes it. A closing runtime
    // starts no thread, and has nobody left to wait for the load.
    const Worker reader = Workers::Instance().Start(
        "container reading", [held = reading, done, response, make = WorkerMaker()](const std::stop_token&) mutable {
            try {
                held->container = ReadWith(*response, make);
            } catch (const std::exception& error) {
                held->error = error.what();
            }
            held.reset();
            KilnMainThreadDispatcher::Enqueue(std::move(done));
        });
    (void)reader;
}

void UserContainerItem::Take(ContainerPtr container, const std::string* error)
{
    if (error) {
        LogError("The container " + m_key + " cannot be read: " + *error);
    } else if (!container && m_ifMissing == IfMissing::Empty) {
        try {
            container = MakeContainer(nullptr);
        } catch (const std::exception& failure) {
            LogError("The container " + m_key + " cannot be read: " + failure.what());
        }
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
