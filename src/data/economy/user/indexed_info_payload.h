#pragma once

#include "core/base/indexator.h"
#include "core/json/qel3_json_object.h"
#include "core/values/statuses.h"
#include "data/economy/money/currency_info.h"

#include <map>

namespace orbisk::qel3 {

/// The summary that the server keeps of a user. Changes stay on this device, and last until the next load.
class IndexedInfoPayload : public QEL3JsonObject {
public:
    static constexpr char INFO_KEY[] = "info";
    static constexpr char FIRST_NAME_KEY[] = "first_name";
    static constexpr char SECOND_NAME_KEY[] = "second_name";
    static constexpr char LEVEL_KEY[] = "level";
    static constexpr char DUTY_LEVEL_KEY[] = "duty_level";
    static constexpr char DUTY_STRING_KEY[] = "duty_string";
    static constexpr char SCHOOL_NAME_KEY[] = "school";
    static constexpr char SCHOOL_UUID_KEY[] = "school_uuid";
    static constexpr char GROUP_NAME_KEY[] = "group";
    static constexpr char GROUPS_KEY[] = "groups";
    static constexpr char CURRENCIES_KEY[] = "currencies";
    static constexpr char NO_GROUP_KEY[] = "no_group_levels";

    int SerializatorVersion() const override { return 0; }

    const std::string& FirstName() const { return Checked(m_firstName); }
    const std::string& SecondName() const { return Checked(m_secondName); }
    int Level() const { return Checked(m_level); }
    /// The highest that the user holds anywhere, and its text.
    DutyLevel GetDutyLevel() const { return Checked(m_dutyLevel); }
    const std::string& DutyString() const { return Checked(m_dutyString); }
    /// Each read sets it to the duty level.
    DutyLevel TargetLevel() const { return Checked(m_targetLevel); }
    const std::string& SchoolUUID() const { return Checked(m_schoolUUID); }
    const std::string& SchoolName() const { return Checked(m_schoolName); }
    const std::string& GroupName() const { return Checked(m_groupName); }
    const std::vector<std::string>& Groups() const { return Checked(m_groups); }
    /// The one chosen on this device; the server has no say in it.
    CurrencyInfo Currency() const { return Checked(m_currency); }

    void SetFirstName(std::string name) { m_firstName = std::move(name); }
    void SetSecondName(std::string name) { m_secondName = std::move(name); }
    void SetLevel(int level) { m_level = level; }
    void SetDutyLevel(DutyLevel level) { m_dutyLevel = level; }
    void SetDutyString(std::string text) { m_dutyString = std::move(text); }
    void SetTargetLevel(DutyLevel level) { Checked(m_targetLevel) = level; }
    void SetSchoolUUID(std::string uuid) { m_schoolUUID = std::move(uuid); }
    void SetSchoolName(std::string name) { m_schoolName = std::move(name); }
    void SetGroupName(std::string name) { m_groupName = std::move(name); }
    void SetGroups(std::vector<std::string> groups) { m_groups = std::move(groups); }
    void SetCurrency(CurrencyInfo currency) { Checked(m_currency) = currency; }

    /// The currencies of the user's schools.
    Indexator<CurrencyInfo> Currencies() const { return Checked(m_currencies); }
    int CurrenciesCount() const { return static_cast<int>(m_currencies.size()); }
    bool IsCurrencyExists(CurrencyInfo currency) const;

    /// The highest level that the user holds in a school, with or without a group; `Nobody` in any other school.
    DutyLevel MaxSchoolDutyLevel(const std::string& schoolUUID) const;

    /// An empty object: nothing of it goes back to the server.
    Json Serialize() const override { return JsonObject(); }
    void DeserializeVersion(const Json& json, int version) override;

private:
    void ReadInfo(const JsonFields& info);
    void ReadSchoolDuties(const Json& json);
    void NoteDuty(std::string_view schoolUUID, DutyLevel level);

    int m_level = 1;
    DutyLevel m_dutyLevel = DutyLevel::Nobody;
    DutyLevel m_targetLevel = DutyLevel::Guest;
    std::string m_firstName;
    std::string m_secondName;
    std::string m_dutyString;
    std::string m_schoolUUID;
    std::string m_schoolName;
    std::string m_groupName;
    std::vector<std::string> m_groups;
    std::map<std::string, DutyLevel> m_schoolMaxDuties;
    CurrencyInfo m_currency = CurrencyInfo::DMD();
    std::vector<CurrencyInfo> m_currencies{CurrencyInfo::DMD(), CurrencyInfo::UAH()};
};

} // namespace orbisk::qel3
