#include "connection/messages/message_payload.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "core/service/auth.h"

namespace orbisk::qel3 {
namespace {

struct TopicReaders {
    std::map<std::string, MessagePayload::OnDeserializeMessage> byTopic;
};

} // namespace

std::string RequireUsername(const char* refusal)
{
    if (!Auth::Instance().IsLoggedIn())
        throw AuthenticationError(refusal);
    return Auth::Instance().Username();
}

void MessagePayload::AddDeserializator(const std::string& topic, OnDeserializeMessage handler)
{
    if (!Runtime::Get<TopicReaders>().byTopic.try_emplace(topic, std::move(handler)).second)
        throw TopicConflictException("Topic " + topic + " already has deserializer");
}

MessagePayload::MessagePayload(bool sso, MessageType type, Json content, std::string topic)
    : m_sso(sso), m_type(type), m_content(std::move(content)), m_sender(RequireUsername()), m_topic(std::move(topic))
{}

void MessagePayload::MapFields(const JsonFields& fields)
{
    fields.Required("was_read", m_wasRead);
    fields.Required("sso", m_sso);
    fields.Required("type", m_type);
    if (fields.Source() && m_sso)
        m_content = nullptr;
    else
        fields.Required("content", m_content);
    fields.Required("sender", m_sender);
    fields.Required("topic", m_topic);
}

void MessagePayload::DeserializeVersion(const Json& json, int version)
{
    QEL3JsonObject::DeserializeVersion(json, version);
    const auto& readers = Runtime::Get<TopicReaders>().byTopic;
    if (const auto reader = readers.find(m_topic); reader != readers.end() && !m_sso)
        m_deserializedContent = reader->second(m_content).value_or(std::any());
}

void MessagePayload::SetContainer(const MessageContainer& container)
{
    Checked(m_containerUUID) = container.UUID();
}

void MessagePayload::Read() const
{
    EventsSender::Instance().Send(
        EventsDatabase::GetGeneralMessageWasRead(RequireText(Checked(m_containerUUID), "container")));
}

void MessageContainer::DeserializeVersion(const Json& json, int version)
{
    JsonContainer::DeserializeVersion(json, version);
    if (Payload())
        Payload()->SetContainer(*this);
}

} // namespace orbisk::qel3
