#pragma once

#include "connection/auth/session_events.h"
#include "connection/events/event_data.h"
#include "core/base/singleton.h"
#include "platform/http/http_fwd.h"

#include <deque>
#include <map>

namespace orbisk::qel3 {

class MessageReceivedArgs;

/// The one channel by which events reach the server. Main thread only; nothing is kept on the device.
///
/// A post ends as sent or as failed. A sent event is also acknowledged by push, which may overtake the post's answer.
/// A post that the server throttles is reported as failed, and then once more when it has been sent again.
class EventsSender final : public Singleton<EventsSender>, public ISessionEvents {
public:
    static constexpr char EVENTS_RECEIVER_SCRIPT_UUID[] = "ad67c764e6d542169fc00da0da5c4755";
    static constexpr char FORM_PARAM_EVENT[] = "event";

    Event<const EventData&> OnEventEnqueued;
    Event<const EventData&> OnEventSent;
    /// With the post. Raised inside `Send` if the maintenance gate refuses it.
    Event<const EventData&, const HttpRequestPtr&> OnEventSendingFailed;
    Event<const EventData&> OnEventHandledByServer;

    /// While nobody is signed in, or the same uid awaits its acknowledgement, it logs a coded exception instead.
    void Send(const EventData& event);
    /// While nobody is signed in, it keeps the event for the next sign-in.
    void SendOrEnqueue(const EventData& event);

private:
    struct Unacknowledged {
        EventData event;
        std::weak_ptr<HttpRequest> post;
        /// Such an entry counts only while its post is being sent again.
        bool hasFailed = false;

        bool IsAwaited() const;
    };

    void OnConstruct() override;
    void SendLogin() override;
    void SendLogout(Callback<> onEnded) override;

    void OnSignedIn();
    void OnSignedOut();
    void Post(const EventData& event, Callback<> onEnded);
    void DoOnLoaded(const EventData& event, const HttpRequestPtr& post, bool isSent);
    void HandleZMQMessage(const MessageReceivedArgs& received);
    void HandleEvent(const std::string& uid);

    std::deque<EventData> m_events;
    std::map<std::string, Unacknowledged> m_notHandledEvents;
};

} // namespace orbisk::qel3
