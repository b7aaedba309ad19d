#pragma once

#include "app_services/dialogue/runner/conversation_state.h"

namespace orbisk {

/// What the dialogue runner tells the components on its own object and within it. Each default does nothing.
class IDialogueListener {
public:
    virtual ~IDialogueListener() = default;
    virtual void OnConversationStart() {}
    virtual void OnConversationLine(const Subtitle& /*subtitle*/) {}
    virtual void OnConversationEnd() {}
    /// The player went on past a line.
    virtual void OnConversationContinue() {}
    virtual void OnConversationCancelled() {}
};

} // namespace orbisk
