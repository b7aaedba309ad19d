#include "data/economy/tournaments/tournament_payload.h"

#include "connection/time/server_time.h"
#include "platform/log.h"
#include "platform/text/unicode.h"

namespace orbisk::qel3 {

namespace {

PrizeTypes ParsePrizeType(const std::string& text)
{
    if (EqualsIgnoreCase(text, "body"))
        return PrizeTypes::Body;
    if (!EqualsIgnoreCase(text, "hat"))
        LogError("Unknown Prize Type: " + text);
    return PrizeTypes::Hat;
}

} // namespace

void TournamentPayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    ReadInto(json, "is_main", m_isMain);
    ReadInto(json, "is_hidden", m_isHidden);
    ReadInto(json, "name", m_name);
    ReadInto(json, "description", m_description);
    ReadInto(json, "url", m_url);
    ReadInto(json, "price", m_price);
    m_start = ServerTime::UnixTimeStampToDateTime(Read<int>(json, "datetime_start"));
    m_end = ServerTime::UnixTimeStampToDateTime(Read<int>(json, "datetime_end"));
    ReadInto(json, "application", m_application);
    ReadInto(json, "participants_count", m_participantsCount);

    m_prizes.clear();
    for (const Json& prize : ReadOr(json, "prizes", JsonArray()))
        m_prizes.push_back({Read<std::string>(prize, "name"), ParsePrizeType(Read<std::string>(prize, "prize_type"))});
}

} // namespace orbisk::qel3
