/*
 * Tells from a window's start, its length and a shared clock whether maintenance is ahead, running
 * or over. Start and length are held twice, as the whole seconds that MapFields() names and as the
 * values that Status() works with, so each setter updates both.
 */
#include "connection/maintenance/maintenance_schedule_payload.h"

namespace orbisk::qel3 {

DateTime ServerMaintenanceSchedulePayload::DateTimeNow() const
{
    return Checked(m_serverTime) ? m_serverTime->Value() : DateTime();
}

ServerMaintenanceSchedulePayload::StatusType ServerMaintenanceSchedulePayload::Status() const
{
    if (!Checked(m_wasRead) || !m_serverTime || !m_serverTime->IsServerTimeValid())
        return StatusType::Undefined;

    const TimeSpan sinceStart = DateTimeNow() - m_startDate;
    if (sinceStart < TimeSpan())
        return StatusType::Scheduled;
    // For one hour from 12:00, 11:59 is Scheduled, 13:00 sharp still InProgress, and anything
    // later NotScheduled.
    return sinceStart > m_duration ? StatusType::NotScheduled : StatusType::InProgress;
}

void ServerMaintenanceSchedulePayload::SetStartDate(DateTime date)
{
    Checked(m_startDate) = date;
    m_startSeconds = date.ToUnixSeconds32();
}

void ServerMaintenanceSchedulePayload::SetDuration(TimeSpan duration)
{
    using Limits = std::numeric_limits<int>;
    Checked(m_duration) = duration;
    // 90.5 seconds are stored as 90, and a length beyond the range of int is clamped instead of
    // wrapping.
    m_durationSeconds = static_cast<int>(
        std::clamp<std::int64_t>(duration.Ticks() / TimeSpan::TICKS_PER_SECOND, Limits::min(), Limits::max()));
}

void ServerMaintenanceSchedulePayload::DeserializeVersion(const Json& json, int version)
{
    if (version == 0) {
        QEL3JsonObject::DeserializeVersion(json, version);
        // Derived after the base class has filled in the seconds.
        m_startDate = DateTime::FromUnixSeconds(m_startSeconds);
        m_duration = std::chrono::seconds(m_durationSeconds);
    }
    m_wasRead = true;
}

void ServerMaintenanceSchedulePayload::MapFields(const JsonFields& fields)
{
    fields.Required("start_date", m_startSeconds);
    fields.Required("duration", m_durationSeconds);
    fields.Required("description", m_description);
}

} // namespace orbisk::qel3
