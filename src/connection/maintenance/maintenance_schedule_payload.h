#pragma once

#include "connection/time/time_source.h"
#include "core/values/complex_description.h"
#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

/// The operators' announcement of one maintenance window.
class ServerMaintenanceSchedulePayload : public QEL3JsonObject {
public:
    enum class StatusType : int { Undefined = 0, NotScheduled = 1, Scheduled = 2, InProgress = 3 };
    friend ORBISK_ENUM_NAMES(StatusType, Undefined, NotScheduled, Scheduled, InProgress);

    int SerializatorVersion() const override { return 0; }

    /// Sets the clock that the status is told by.
    void Init(std::shared_ptr<ITime> serverTime) { Checked(m_serverTime) = std::move(serverTime); }
    DateTime DateTimeNow() const;

    /// As of now. The window includes both its ends. Undefined until it has been read, and while the clock is invalid.
    StatusType Status() const;

    /// UTC.
    DateTime StartDate() const { return Checked(m_startDate); }
    void SetStartDate(DateTime date);
    TimeSpan Duration() const { return Checked(m_duration); }
    void SetDuration(TimeSpan duration);
    /// Null until it has been read or set.
    const std::shared_ptr<ComplexDescription>& Description() const { return Checked(m_description); }
    void SetDescription(std::shared_ptr<ComplexDescription> value) { Checked(m_description) = std::move(value); }

    void DeserializeVersion(const Json& json, int version) override;

protected:
    void MapFields(const JsonFields& fields) override;

private:
    int m_startSeconds = 0;
    int m_durationSeconds = 1;
    DateTime m_startDate;
    TimeSpan m_duration;
    std::shared_ptr<ComplexDescription> m_description;
    bool m_wasRead = false;
    std::shared_ptr<ITime> m_serverTime;
};

} // namespace orbisk::qel3
