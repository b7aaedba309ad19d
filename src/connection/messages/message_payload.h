#pragma once

#include "core/containers/json_container.h"
#include "core/json/qel3_json_object.h"
#include "platform/errors.h"

#include <any>

namespace orbisk::qel3 {

enum class MessageType : int { Undefined = 0, Command = 1, IM = 2 };

/// The operation needs a signed-in user.
class AuthenticationError : public Error {
public:
    using Error::Error;
};

class TopicConflictException : public Error {
public:
    using Error::Error;
    TopicConflictException() : Error("The topic already has a deserializer") {}
};

/// Throws AuthenticationError with `refusal` while nobody is signed in.
std::string RequireUsername(const char* refusal = "Messages can not be sent from unautorized user.");

class MessageContainer;

/// A short message from one user to another.
class MessagePayload final : public QEL3JsonObject {
public:
    /// Makes an object of the content of one topic's messages.
    using OnDeserializeMessage = Delegate<std::any(const Json&)>;

    /// Throws TopicConflictException if the topic has a reader already.
    static void AddDeserializator(const std::string& topic, OnDeserializeMessage handler);

    MessagePayload() = default;
    /// A new message from the signed-in user. Throws AuthenticationError.
    MessagePayload(bool sso, MessageType type, Json content, std::string topic);

    int SerializatorVersion() const override { return 0; }
    void DeserializeVersion(const Json& json, int version) override;

    bool WasRead() const { return Checked(m_wasRead); }
    /// Whether the content is withheld.
    bool SSO() const { return Checked(m_sso); }
    MessageType Type() const { return Checked(m_type); }
    /// Null while it is withheld.
    const Json* Content() const { return SSO() ? nullptr : &m_content; }
    const std::string& Sender() const { return Checked(m_sender); }
    const std::string& Topic() const { return Checked(m_topic); }
    /// What the topic's reader made of the content; empty if there was none.
    const std::any& DeserializedContent() const { return Checked(m_deserializedContent); }

    void SetSSO(bool value) { Checked(m_sso) = value; }
    void SetType(MessageType value) { Checked(m_type) = value; }
    void SetContent(Json value) { Checked(m_content) = std::move(value); }

    void SetContainer(const MessageContainer& container);
    /// Tells the server that the message has been read. Throws InvalidOperationError if it has no container.
    void Read() const;

private:
    void MapFields(const JsonFields& fields) override;

    bool m_wasRead = false;
    bool m_sso = false;
    MessageType m_type = MessageType::Undefined;
    Json m_content;
    std::string m_sender;
    std::string m_topic;
    std::any m_deserializedContent;
    /// All that the payload needs of its container, which it may outlive.
    std::string m_containerUUID;
};

class MessageContainer final : public JsonContainer<MessagePayload> {
public:
    void DeserializeVersion(const Json& json, int version) override;
};

using MessageContainerPtr = std::shared_ptr<MessageContainer>;

} // namespace orbisk::qel3
