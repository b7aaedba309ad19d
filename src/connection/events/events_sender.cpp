#include "connection/events/events_sender.h"

#include "connection/events/events_database.h"
#include "connection/push/receiver_behaviour.h"
#include "connection/push/script_message.h"
#include "connection/push/script_values.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "platform/log.h"

namespace orbisk::qel3 {
namespace {

void MaskPasswords(Json& json)
{
    if (JsonArray* array = json.if_array()) {
        std::ranges::for_each(*array, MaskPasswords);
    } else if (JsonObject* object = json.if_object()) {
        for (auto& member : *object) {
            if (member.key() == Constants::FORM_PARAM_PASSWORD)
                member.value() = "********";
            else
                MaskPasswords(member.value());
        }
    }
}

std::string TextForLog(const EventData& event)
{
    Json json = event.Serialize();
    MaskPasswords(json);
    return WriteJson(json);
}

void Refuse(std::string_view reason)
{
    Debugger::AutoLog(fmt::format(Debugging::X_00009_INVALID_OPERATION__0_DETAILS, reason));
}

} // namespace

bool EventsSender::Unacknowledged::IsAwaited() const
{
    const HttpRequestPtr request = post.lock();
    return !hasFailed || (request && request->IsInFlight());
}

void EventsSender::OnConstruct()
{
    IAuth& auth = Auth::Instance();
    if (auth.IsLoggedIn())
        OnSignedIn();
    auth.OnLoggedIn.Add(this, &EventsSender::OnSignedIn);
    auth.OnSessionRestored.Add(this, &EventsSender::OnSignedIn);
    auth.OnLogout.Add(this, &EventsSender::OnSignedOut);
}

void EventsSender::OnSignedIn()
{
    ReceiverBehaviour::Instance().OnReceived.AddUnique(this, &EventsSender::HandleZMQMessage);
    while (!m_events.empty() && Auth::Instance().IsLoggedIn()) {
        const EventData event = std::move(m_events.front());
        m_events.pop_front();
        // One event that cannot be written must not break the sign-in.
        Guarded("Sending a queued event", [&] { Send(event); });
    }
}

void EventsSender::OnSignedOut()
{
    m_notHandledEvents.clear();
    ReceiverBehaviour::Instance().OnReceived.Remove(this, &EventsSender::HandleZMQMessage);
}

void EventsSender::Send(const EventData& event)
{
    const auto earlier = m_notHandledEvents.find(event.UID());
    if (!Auth::Instance().IsLoggedIn())
        Refuse("Unautorized");
    else if (earlier != m_notHandledEvents.end() && earlier->second.IsAwaited())
        Refuse("Event " + event.UID() + " has been sent already");
    else
        Post(event, {});
}

void EventsSender::SendOrEnqueue(const EventData& event)
{
    if (Auth::Instance().IsLoggedIn())
        return Send(event);
    m_events.push_back(event);
    OnEventEnqueued.Raise(event);
}

void EventsSender::SendLogin()
{
    Send(EventsDatabase::GeneralLogin());
}

void EventsSender::SendLogout(Callback<> onEnded)
{
    Post(EventsDatabase::GeneralLogout(), std::move(onEnded));
}

void EventsSender::Post(const EventData& event, Callback<> onEnded)
{
    const auto post = Make<HttpRequest>(
        Helper::Endpoint(Constants::RUN_SCRIPT_BY_UUID_TEMPLATE, EVENTS_RECEIVER_SCRIPT_UUID), HttpMethod::Post);
    post->AddField(FORM_PARAM_EVENT, event.ToJson());
    post->OnFinished.Add(this, [this, event, onEnded](const HttpRequestPtr& request, const HttpResponsePtr& response) {
        // A listener that throws must not hold up a sign-out.
        Guarded("Reporting on an event", [&] { DoOnLoaded(event, request, IsSuccess(response)); });
        onEnded();
    });

    std::erase_if(m_notHandledEvents,
                  [](const auto& entry) { return entry.second.hasFailed && entry.second.post.expired(); });
    // The gate can refuse inside Send(), so the entry has to exist first.
    m_notHandledEvents.insert_or_assign(event.UID(), Unacknowledged{event, post});
    Auth::Instance().Send(post, {.ignoreMaintenance = event.Key() == EventsDatabase::GENERAL_LOGOUT_EVENT_KEY});
}

void EventsSender::DoOnLoaded(const EventData& event, const HttpRequestPtr& post, bool isSent)
{
    const auto entry = m_notHandledEvents.find(event.UID());
    if (entry != m_notHandledEvents.end() && entry->second.post.lock() == post)
        entry->second.hasFailed = !isSent;

    if (!isSent)
        return OnEventSendingFailed.Raise(event, post);
    OnEventSent.Raise(event);
    Debugger::AutoLog(fmt::format(Debugging::D_QEL_00009_EVENT_SENT_TO_SERVER__0_DETAILS, TextForLog(event)));
}

void EventsSender::HandleZMQMessage(const MessageReceivedArgs& received)
{
    if (!received.Message())
        return Debugger::AutoLog(fmt::format(Debugging::E_QEL_00010_UNEXPECTED_PARAMETER_VALUE__0_PARAM, "e"));
    if (!received.Is<ScriptMessage>())
        return;
    const auto message = received.GetMessage<ScriptMessage>();
    if (message->Key() == Constants::ZMQ_SCRIPT_MSG_KEY_EVENT_HANDLED)
        HandleEvent(message->GetValue<EventHandled>().UUID());
}

void EventsSender::HandleEvent(const std::string& uid)
{
    const auto entry = m_notHandledEvents.extract(uid);
    if (!entry || !entry.mapped().IsAwaited())
        return;
    const EventData& event = entry.mapped().event;
    OnEventHandledByServer.Raise(event);
    Debugger::AutoLog(fmt::format(Debugging::D_QEL_00010_EVENT_HANDLED_BY_SERVER__0_DETAILS, TextForLog(event)));
}

} // namespace orbisk::qel3
