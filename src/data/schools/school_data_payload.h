/*
 * Holds a school's record with defaults that make a new object usable before anything is read.
 * Constructors set the name, curriculums, currencies, limits and automatic approvals; the
 * descriptive fields have no setter and are filled from JSON. Most getters hand out references
 * into the object, so these are valid no longer than the object itself.
 */
#pragma once

#include "core/base/indexator.h"
#include "core/json/qel3_json_object.h"
#include "core/values/statuses.h"
#include "data/economy/money/currency_info.h"

namespace orbisk::qel3 {

// Declarations are enough here because the header handles both types through shared pointers; code
// that looks inside them must include their own headers.
class CurriculumInfo;
class RemoteFileData;

/// A school's record. An older version than 5 is refused with OutOfRangeError. An absent text is an empty one.
class SchoolDataPayload : public QEL3JsonObject {
public:
    /// How many members of each kind the school admits; -1 is any number.
    struct Limits {
        // Code that compares with a limit must test for -1 first: `count < -1` is false for a
        // count of 0 or more, which would turn "any number" into "none".
        int pupils = -1;
        int teachers = -1;
        int guests = -1;
        // Unlike the three above, admins and groups start at 0, which admits none until a limit is
        // given.
        int admins = 0;
        int groups = 0;
    };

    // Leaves the defaults declared below in place, for a record that is about to be read.
    SchoolDataPayload() = default;
    SchoolDataPayload(std::string name, std::string primaryCurriculumUuid, std::vector<std::string> curriculumUuids,
                      std::vector<CurrencyInfo> currencies);
    SchoolDataPayload(std::string name, std::string primaryCurriculumUuid, std::vector<std::string> curriculumUuids,
                      std::vector<CurrencyInfo> currencies, Limits limits, std::vector<DutyLevel> autoApprove);

    // Written into the record and compared for equality when reading, so raising it makes records
    // of version 5 unreadable unless `DeserializeVersion` learns to accept them.
    int SerializatorVersion() const override { return 5; }
    Json Serialize() const override;
    void DeserializeVersion(const Json& json, int version) override;

    const std::string& Name() const { return Checked(m_name); }
    void SetName(std::string value) { Checked(m_name) = std::move(value); }

    /// These two are neither read nor written.
    const std::string& CurriculumTechName() const { return Checked(m_curriculumTechName); }
    const CurrencyInfo& Currency() const { return Checked(m_currency); }
    // Does not touch the list behind `Currencies()`: a currency set here is not added there, and
    // `IsExists` does not find it.
    void SetCurrency(CurrencyInfo value) { Checked(m_currency) = std::move(value); }

    // The key by which `PrimaryCurriculum()` searches the user's general data.
    const std::string& PrimaryCurriculumUUID() const { return Checked(m_primaryCurriculumUUID); }
    /// From the general data, whose default stands in for an unknown one. Null while it is not loaded.
    std::shared_ptr<CurriculumInfo> PrimaryCurriculum() const;
    /// The uuids of the further curriculums.
    Indexator<std::string> AdditionalCurriculums() const { return Checked(m_curriculumsUUIDs); }
    // Counts the further curriculums alone; the primary one is a separate field and adds nothing
    // here.
    int AdditionalCurriculumsCount() const { return static_cast<int>(Checked(m_curriculumsUUIDs).size()); }

    Indexator<CurrencyInfo> Currencies() const { return Checked(m_currencies); }
    int CurrenciesCount() const { return static_cast<int>(m_currencies.size()); }
    bool IsExists(const CurrencyInfo& currency) const;

    int PupilsLimit() const { return m_limits.pupils; }
    int TeachersLimit() const { return m_limits.teachers; }
    int GuestsLimit() const { return m_limits.guests; }
    int AdminsLimit() const { return m_limits.admins; }
    int GroupsLimit() const { return m_limits.groups; }
    /// The levels that are granted without anybody's approval.
    Indexator<DutyLevel> AutoApproveDuties() const { return m_autoApprove; }

    // From here to the icon's name the texts start empty, and reading a record is what fills them.
    const std::string& Description() const { return m_description; }
    const std::string& Address() const { return m_address; }
    const std::string& Email() const { return m_email; }
    const std::string& Website() const { return m_website; }
    const std::string& ContactInfo() const { return m_contactInfo; }
    const std::string& PhoneNumber() const { return m_phoneNumber; }
    const std::string& Country() const { return m_country; }
    const std::string& Region() const { return m_region; }
    const std::string& City() const { return m_city; }
    const std::string& Language() const { return m_language; }
    const std::string& IconName() const { return m_iconName; }
    // False until a record says otherwise, also for a school made by a constructor.
    bool IsActive() const { return m_isActive; }
    /// Null for a school without a picture.
    const std::shared_ptr<RemoteFileData>& Texture() const { return Checked(m_texture); }

private:
    void MapFields(const JsonFields& fields) override;
    // The part of `MapFields` for the contacts; its keys go into the same object, so they must not
    // clash with the others.
    void MapContacts(const JsonFields& fields);

    std::string m_name = "School";
    std::string m_curriculumTechName = "default";
    // Used by a school made without arguments; the other constructors replace it, even with an
    // empty text.
    std::string m_primaryCurriculumUUID = "bff352266f0f493981f7e4203190aeaa";
    std::vector<std::string> m_curriculumsUUIDs;
    CurrencyInfo m_currency = CurrencyInfo::DMD();
    // These two apply to the default constructor. The others take the caller's list as it is, so
    // an empty list leaves a school with no currency.
    std::vector<CurrencyInfo> m_currencies{CurrencyInfo::DMD(), CurrencyInfo::UAH()};
    Limits m_limits;
    std::vector<DutyLevel> m_autoApprove;

    std::string m_description;
    std::string m_address;
    std::string m_email;
    std::string m_website;
    std::string m_contactInfo;
    std::string m_phoneNumber;
    std::string m_country;
    std::string m_region;
    std::string m_city;
    std::string m_language;
    std::string m_iconName;
    bool m_isActive = false;
    std::shared_ptr<RemoteFileData> m_texture;
};

} // namespace orbisk::qel3
