/*
 * Ties a duty's fields to their JSON keys in a single mapping, and keeps the expiry as Unix
 * seconds that become a date when a caller asks for it.
 */
#include "data/schools/duty_payload.h"

#include "connection/time/server_time.h"

namespace orbisk::qel3 {

DateTime DutyPayload::ExpirationDate() const
{
    return ServerTime::UnixTimeStampToDateTime(Checked(m_expDate));
}

void DutyPayload::MapFields(const JsonFields& fields)
{
    fields.Required("school", m_schoolUUID);
    fields.Required("group", m_groupUUID);
    fields.Required("no_group", m_noGroup);
    fields.Required("subject", m_subject);
    fields.Required("duty_level", m_level);
    fields.Required("exp_date", m_expDate);
    fields.Required("userdata", m_userdata);
}

} // namespace orbisk::qel3
