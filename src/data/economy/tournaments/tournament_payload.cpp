/*
 * Reads a tournament from JSON in two steps. `MapFields` names the fields that go straight into
 * members, while `DeserializeVersion` adds the times and prizes, which need converting.
 */
#include "data/economy/tournaments/tournament_payload.h"

#include "connection/time/server_time.h"
#include "platform/log.h"
#include "platform/text/unicode.h"

namespace orbisk::qel3 {

namespace {

// Ignores case, so "BODY" is a body. Any other text than the two known ones is logged and counts
// as a hat, so that a new kind of prize does not make the whole tournament unreadable.
PrizeTypes ParsePrizeType(const std::string& text)
{
    if (EqualsIgnoreCase(text, "body"))
        return PrizeTypes::Body;
    if (!EqualsIgnoreCase(text, "hat"))
        LogError("Unknown Prize Type: " + text);
    return PrizeTypes::Hat;
}

} // namespace

void TournamentPayload::MapFields(const JsonFields& fields)
{
    fields.Required("is_main", m_isMain);
    fields.Required("is_hidden", m_isHidden);
    fields.Required("name", m_name);
    fields.Required("description", m_description);
    fields.Required("url", m_url);
    fields.Required("price", m_price);
    fields.Required("application", m_application);
    fields.Required("participants_count", m_participantsCount);
}

void TournamentPayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    ReadOnlyPayload::DeserializeVersion(json, version);
    m_start = ServerTime::UnixTimeStampToDateTime(Read<int>(json, "datetime_start"));
    m_end = ServerTime::UnixTimeStampToDateTime(Read<int>(json, "datetime_end"));

    // A second read into the same payload would otherwise append its prizes to the old ones.
    m_prizes.clear();
    for (const Json& prize : ReadOr(json, "prizes", JsonArray()))
        m_prizes.push_back({Read<std::string>(prize, "name"), ParsePrizeType(Read<std::string>(prize, "prize_type"))});
}

} // namespace orbisk::qel3
