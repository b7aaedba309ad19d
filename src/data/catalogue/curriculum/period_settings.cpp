/*
 * Holds the rules for a curriculum's period numbers, dates and names. Reading JSON goes through
 * the same checking setters as a caller does, in an order that the checks depend on, and works out
 * the running period from the start date, the duration and the server's clock. Names come from the
 * special ones first, then from the general pattern.
 */
#include "data/catalogue/curriculum/period_settings.h"

#include "connection/time/server_time.h"
#include "connection/time/server_time_state.h"
#include "core/log/debugging.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {

namespace {

// Setters call this before they assign, so a refused value leaves the field as it was.
void Require(bool condition, const char* message)
{
    if (!condition)
        throw ArgumentError(message);
}

/// The clock of every general data. Unlike the profile that leads to it, a cache thread may ask it.
const ITime& ServerClock()
{
    return ServerTimeState::Instance();
}

} // namespace

PeriodSpecialName::PeriodSpecialName(int period, std::string_view language, std::string text) : m_period(period)
{
    m_name.Set(language, std::move(text));
}

void PeriodSpecialName::MapFields(const JsonFields& fields)
{
    fields.Required("period", m_period);
    fields.Required("name", m_name);
}

void PeriodSettings::SetMinValue(int value)
{
    Require(value < MaxValue(), "MinValue can not be greater than MaxValue or equals it");
    m_minValue = value;
}

void PeriodSettings::SetMaxValue(int value)
{
    Require(MinValue() < value, "MaxValue can not be less than MinValue or equals it");
    m_maxValue = value;
}

void PeriodSettings::SetDuration(TimeSpan duration)
{
    Require(duration >= TimeSpan(std::chrono::minutes(1)), "PeriodDuration can not be shortest than 1 minute");
    Checked(m_duration) = duration;
}

void PeriodSettings::SetActiveStartDate(DateTime date)
{
    // Without a valid server time there is nothing to measure against, and any date passes.
    Require(!ServerClock().IsServerTimeValid() || date < ServerClock().Value(), "ActiveStartDate can not be in future");
    Checked(m_activeStartDate) = date;
}

void PeriodSettings::SetGeneralNameFormat(std::string format)
{
    Require(Contains(format, LOCALIZED_GENERAL_NAME_TEMPLATE) && Contains(format, PERIOD_NUMBER_NAME_TEMPLATE),
            "GeneralNameFormat have to contains {general_name} and {period}  substrings");
    Checked(m_generalNameFormat) = std::move(format);
}

std::string PeriodSettings::Item(int period, std::string_view language) const
{
    // Looked up before the range is checked, so a special name is found even for a period outside
    // the range.
    if (SpecialNames().contains(period))
        return m_specialNames.at(period).Name()[language];
    CheckInRange(period);
    // The number goes in last, after the general name: "{general_name}: {period}" with "Grade" and
    // 5 becomes "Grade: {period}", then "Grade: 5".
    return Replace(Replace(m_generalNameFormat, LOCALIZED_GENERAL_NAME_TEMPLATE, m_generalName[language]),
                   PERIOD_NUMBER_NAME_TEMPLATE, std::to_string(period));
}

void PeriodSettings::SetItem(int period, std::string_view language, std::string text)
{
    CheckInRange(period);
    // Makes the record only if the period has none; an existing one keeps its names in other
    // languages.
    m_specialNames.try_emplace(period, period).first->second.Name().Set(language, std::move(text));
}

void PeriodSettings::CheckInRange(int period) const
{
    if (!IsInRange(period)) {
        throw OutOfRangeError(Format(Debugging::X_00007_PARAMETER_SHOULD_BE_IN_RANGE__0_PARAM__1_MIN__2_MAX, "period",
                                     m_minValue, m_maxValue));
    }
}

// The active and next start dates are not written, since reading derives them again. Special names
// go out as a plain list, each carrying its own period, from which the map is rebuilt.
Json PeriodSettings::Serialize() const
{
    JsonObject json = VersionHeader();
    json["min_value"] = m_minValue;
    json["max_value"] = m_maxValue;
    json["start_date"] = ServerTime::DateTimeToUnixTimeStamp(m_startDate);
    json["duration"] = m_duration.Ticks() / TimeSpan::TICKS_PER_SECOND;
    json["general_name_format"] = m_generalNameFormat;
    json["general_name"] = m_generalName.Serialize();
    json["special_names"] = ToJsonValue(m_specialNames.Values());
    return json;
}

void PeriodSettings::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    // The new minimum is not to be measured against the range of an earlier read.
    Checked(m_maxValue) = std::numeric_limits<int>::max();
    SetMinValue(Read<int>(json, "min_value"));
    SetMaxValue(Read<int>(json, "max_value"));
    m_startDate = ServerTime::UnixTimeStampToDateTime(Read<int>(json, "start_date"));
    SetDuration(std::chrono::seconds(Read<int>(json, "duration")));
    // Must follow the start date and the duration, as it uses both; SetDuration has by then ruled
    // out a division by zero.
    FindActivePeriod();
    SetGeneralNameFormat(Read<std::string>(json, "general_name_format"));
    ReadInto(json, "general_name", m_generalName);

    m_specialNames.clear();
    for (const auto& name : Read<std::vector<PeriodSpecialName>>(json, "special_names"))
        Require(m_specialNames.emplace(name.Period(), name).second, "A period has two special names");
}

void PeriodSettings::FindActivePeriod()
{
    // A period includes its end, and not its start.
    const std::int64_t elapsed = (ServerClock().Value() - m_startDate).Ticks();
    // The 1 taken off keeps an exact end in its own period. With a duration of 10 ticks, 10
    // elapsed gives 9 / 10 = 0 periods over, and 11 gives 1. Without it, 10 would put the active
    // start at the present moment, which SetActiveStartDate refuses.
    const std::int64_t periodsOver = elapsed > 0 ? (elapsed - 1) / m_duration.Ticks() : 0;
    SetActiveStartDate(m_startDate.AddTicks(periodsOver * m_duration.Ticks()));
    m_nextStartDate = m_activeStartDate + m_duration;
}

} // namespace orbisk::qel3
