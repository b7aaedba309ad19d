#pragma once

#include "hub/accounts/welcome/start_user_message.h"
#include "platform/http/http_fwd.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <deque>

namespace orbisk {

class Label;

/// Shows the signed-in user's start-up messages for this application, one after another. Closing a message that is
/// meant to be read once puts it away on the server.
class UserMessagePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    void StartInit() override;
    /// Asks the server for the first ten messages, and queues them behind those still waiting.
    void CheckUserMessages();
    /// Forgets the waiting messages.
    void Clear() { messages.clear(); }
    std::size_t WaitingCount() const { return messages.size(); }
    /// Whether a message is on screen or still to come.
    bool IsBusy() const { return IsVisible() || !messages.empty(); }

    Q_INVOKABLE void CloseClick();

private:
    void DoOnMessagesLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void NeedShow();

    AUTHORED_REF(Label, title_label)
    AUTHORED_REF(Label, message_label)

    std::deque<StartUserMessage> messages;
    std::optional<StartUserMessage> current_msg;
};

} // namespace orbisk
