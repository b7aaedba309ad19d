/*
 * Keeps a duty request consistent while it is filled in, and maps it and its history steps to
 * JSON. The group's uuid and the no-group flag depend on each other: the setters change them
 * together, while JSON fills them separately, so the getter lets the flag decide. A new request
 * gets its status and first step from `InitHistory`; one that was read takes both from the JSON.
 */
#include "data/schools/duty_request_payload.h"

#include "connection/time/server_time.h"
#include "connection/time/server_time_state.h"
#include "core/log/debugger.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {

DutyRequestPayload::HistoryItem::HistoryItem(StatusType status, int unixSeconds, std::string author,
                                             std::string message)
    : m_status(status), m_date(unixSeconds), m_author(std::move(author)), m_message(std::move(message))
{}

DutyRequestPayload::HistoryItem::HistoryItem(StatusType status, const DateTime& date, std::string author,
                                             std::string message)
    : HistoryItem(status, ServerTime::DateTimeToUnixTimeStamp(date), std::move(author), std::move(message))
{}

DateTime DutyRequestPayload::HistoryItem::Date() const
{
    return ServerTime::UnixTimeStampToDateTime(m_date);
}

Json DutyRequestPayload::HistoryItem::Serialize() const
{
    // A step is no `QEL3JsonObject`, so it writes the version key itself; `Deserialize` looks for
    // the same key.
    JsonObject json{{"sv", 0}};
    // `MapFields` is not const because the same list of keys also fills the members when reading.
    const_cast<HistoryItem*>(this)->MapFields(JsonFields::Writing(json, 0));
    return json;
}

void DutyRequestPayload::HistoryItem::Deserialize(const Json& json)
{
    if (const int version = Read<int>(json, "sv"); version != 0) {
        Debugger::AutoLog(fmt::format(Debugging::X_QEL_00004_UNSUPPORTED_SERIALIZER_VERSION__0_TYPE__1_EXPECTED__2_GOT,
                                      FullTypeName(typeid(HistoryItem)), 0, version));
        return;
    }
    MapFields(JsonFields::Reading(json, 0));
}

void DutyRequestPayload::HistoryItem::MapFields(const JsonFields& fields)
{
    fields.Required("status", m_status);
    fields.Required("date", m_date);
    fields.Required("author", m_author);
    fields.Required("message", m_message);
}

std::optional<std::string> DutyRequestPayload::GroupUUID() const
{
    // The flag wins over a stored uuid, since JSON can hold both.
    return NoGroup() ? std::nullopt : std::optional(m_groupUUID);
}

void DutyRequestPayload::SetGroupUUID(std::string value)
{
    // The emptiness has to be taken before the next line moves the text away.
    Checked(m_noGroup) = value.empty();
    m_groupUUID = std::move(value);
}

// False restores no uuid: after true and then false, `GroupUUID()` gives an empty text, not none,
// until `SetGroupUUID` is called.
void DutyRequestPayload::SetNoGroup(bool value)
{
    Checked(m_noGroup) = value;
    if (value)
        m_groupUUID.clear();
}

Indexator<DutyRequestPayload::HistoryItem> DutyRequestPayload::History() const
{
    std::vector<HistoryItem>& history = Checked(m_history);
    // Stability matters because steps of the same second compare as equal: dates 20, 10 (a), 10
    // (b) become 10 (a), 10 (b), 20.
    std::ranges::stable_sort(history, std::less());
    return std::vector(history);
}

void DutyRequestPayload::InitHistory(std::string message)
{
    if (WasDeserialized())
        throw NotImplementedError("Only the server changes the history of an existing duty request");
    m_status = StatusType::Active;
    // The step copies `m_status`, so the status is set first. The assignment replaces the whole
    // history, so a second call still leaves one step.
    m_history = {{m_status, ServerTimeState::Instance().Value(), Auth::Instance().Username(), std::move(message)}};
}

void DutyRequestPayload::DeserializeVersion(const Json& json, int version)
{
    // The base class fills the fields first; otherwise the log line would show the old values.
    QEL3JsonObject::DeserializeVersion(json, version);
    LogInfo(fmt::format("Deserialized duty payload School = {}, Group = {}, DutyString = {}", m_schoolName, m_groupName,
                        m_dutyString));
}

void DutyRequestPayload::MapFields(const JsonFields& fields)
{
    fields.Required("username", m_username);
    fields.Required("school", m_schoolUUID);
    fields.Required("group", m_groupUUID);
    fields.Required("school_name", m_schoolName);
    fields.Required("group_name", m_groupName);
    fields.Required("duty_string", m_dutyString);
    fields.Required("no_group", m_noGroup);
    fields.Required("subject", m_studySubjectID);
    fields.Required("duty_level", m_targetLevel);
    fields.Required("prev_duty_uuid", m_prevDutyUUID);
    fields.Required("history", m_history);
    fields.Required("status", m_status);
}

} // namespace orbisk::qel3
