#pragma once

#include "connection/push/messages.h"
#include "platform/errors.h"

#include <typeinfo>

namespace orbisk::qel3 {

/// What the push receiver hands to its listeners.
///
///     if (received.Is<ScriptMessage>())
///         Handle(received.GetMessage<ScriptMessage>()->Key());
class MessageReceivedArgs {
public:
    explicit MessageReceivedArgs(std::shared_ptr<IMessage> message) : m_message(std::move(message)) {}

    /// Null for a text of no known kind, whose type is then `BaseMessage`.
    const std::shared_ptr<IMessage>& Message() const { return m_message; }
    const std::type_info& MessageType() const
    {
        const IMessage* message = m_message.get();
        return message ? typeid(*message) : typeid(BaseMessage);
    }

    template <class T>
    bool Is() const
    {
        return MessageType() == typeid(T);
    }

    /// Null if there is no message. Throws InvalidCastError for one of another class.
    template <class T>
    std::shared_ptr<T> GetMessage() const
    {
        auto typed = std::dynamic_pointer_cast<T>(m_message);
        if (m_message && !typed)
            throw InvalidCastError("Unexpected kind of push message: " + m_message->GetPrefix());
        return typed;
    }

private:
    std::shared_ptr<IMessage> m_message;
};

} // namespace orbisk::qel3
