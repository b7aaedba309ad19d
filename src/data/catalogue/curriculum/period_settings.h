#pragma once

#include "core/json/qel3_json_object.h"
#include "core/values/localized_string.h"
#include "platform/collections/ordered_map.h"
#include "platform/time/date_time.h"

#include <limits>

namespace orbisk::qel3 {

/// The name of one period that the general pattern does not fit.
class PeriodSpecialName : public QEL3JsonObject {
public:
    PeriodSpecialName() = default;
    explicit PeriodSpecialName(int period, LocalizedString name = {}) : m_period(period), m_name(std::move(name)) {}
    PeriodSpecialName(int period, std::string_view language, std::string text);

    int SerializatorVersion() const override { return 0; }

    int Period() const { return Checked(m_period); }
    const LocalizedString& Name() const { return Checked(m_name); }
    LocalizedString& Name() { return Checked(m_name); }
    void SetName(LocalizedString name) { Checked(m_name) = std::move(name); }

private:
    void MapFields(const JsonFields& fields) override;

    int m_period = 0;
    LocalizedString m_name;
};

/// How a curriculum numbers, times and names its periods, which as a rule are school years. Hold it by value.
/// A setter throws ArgumentError for a value that breaks its rule, and so does reading one.
class PeriodSettings : public QEL3JsonObject {
public:
    static constexpr char LOCALIZED_GENERAL_NAME_TEMPLATE[] = "{general_name}";
    static constexpr char PERIOD_NUMBER_NAME_TEMPLATE[] = "{period}";

    int SerializatorVersion() const override { return 0; }
    Json Serialize() const override;
    void DeserializeVersion(const Json& json, int version) override;

    /// The range holds at least two numbers.
    int MinValue() const { return Checked(m_minValue); }
    void SetMinValue(int value);
    int MaxValue() const { return Checked(m_maxValue); }
    void SetMaxValue(int value);
    std::int64_t PeriodsCount() const { return std::int64_t{MaxValue()} - MinValue() + 1; }
    bool IsInRange(int period) const { return MinValue() <= period && period <= MaxValue(); }

    /// When the first period began.
    DateTime StartDate() const { return Checked(m_startDate); }
    /// At least a minute.
    TimeSpan Duration() const { return Checked(m_duration); }
    void SetDuration(TimeSpan duration);
    /// The running period began before the server's present time, and the next begins after it.
    DateTime ActiveStartDate() const { return Checked(m_activeStartDate); }
    void SetActiveStartDate(DateTime date);
    DateTime NextStartDate() const { return Checked(m_nextStartDate); }

    /// Contains both templates.
    const std::string& GeneralNameFormat() const { return Checked(m_generalNameFormat); }
    void SetGeneralNameFormat(std::string format);
    const LocalizedString& GeneralName() const { return Checked(m_generalName); }
    const OrderedMap<int, PeriodSpecialName>& SpecialNames() const { return Checked(m_specialNames); }

    /// What the pupil reads: "Grade: 5". Throws OutOfRangeError outside the range, unless the name is a special one.
    std::string Item(int period, std::string_view language) const;
    /// Gives a period of the range a special name in one language.
    void SetItem(int period, std::string_view language, std::string text);

private:
    void FindActivePeriod();
    void CheckInRange(int period) const;

    int m_minValue = std::numeric_limits<int>::min();
    int m_maxValue = std::numeric_limits<int>::max();
    DateTime m_startDate;
    DateTime m_activeStartDate;
    DateTime m_nextStartDate;
    TimeSpan m_duration = std::chrono::days(365) + std::chrono::hours(6);
    std::string m_generalNameFormat = "{general_name}: {period}";
    LocalizedString m_generalName;
    OrderedMap<int, PeriodSpecialName> m_specialNames;
};

} // namespace orbisk::qel3
