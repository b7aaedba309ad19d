/*
 * Builds, reads and writes a school's record as one flat JSON object, in which the limits and
 * contacts have keys beside the rest. Reading checks the version before it hands over to the base
 * class, and writing bypasses the base class to leave out its header. Both ends meet in
 * `MapFields`, so a key added there takes part in reading and writing.
 */
#include "data/schools/school_data_payload.h"

#include "core/files/remote_file_data.h"
#include "platform/errors.h"
#include "platform/log.h"

namespace orbisk::qel3 {

// Default limits leave pupils, teachers and guests unlimited but admit 0 admins and 0 groups, and
// no level is approved automatically.
SchoolDataPayload::SchoolDataPayload(std::string name, std::string primaryCurriculumUuid,
                                     std::vector<std::string> curriculumUuids, std::vector<CurrencyInfo> currencies)
    : SchoolDataPayload(std::move(name), std::move(primaryCurriculumUuid), std::move(curriculumUuids),
                        std::move(currencies), Limits(), {})
{}

SchoolDataPayload::SchoolDataPayload(std::string name, std::string primaryCurriculumUuid,
                                     std::vector<std::string> curriculumUuids, std::vector<CurrencyInfo> currencies,
                                     Limits limits, std::vector<DutyLevel> autoApprove)
    : m_name(std::move(name)),
      m_primaryCurriculumUUID(std::move(primaryCurriculumUuid)),
      m_curriculumsUUIDs(std::move(curriculumUuids)),
      m_currencies(std::move(currencies)),
      m_limits(limits),
      m_autoApprove(std::move(autoApprove))
{}

bool SchoolDataPayload::IsExists(const CurrencyInfo& currency) const
{
    // Searches the list of currencies alone; the single `Currency()` is not considered.
    return std::ranges::find(m_currencies, currency) != m_currencies.end();
}

Json SchoolDataPayload::Serialize() const
{
    // This override does not call the base class, so it makes the check for a disposed object
    // itself.
    CheckDisposed();
    // Without the usual header: the table has a row for "sv".
    JsonObject json;
    const_cast<SchoolDataPayload*>(this)->MapFields(JsonFields::Writing(json, SerializatorVersion()));
    return json;
}

void SchoolDataPayload::DeserializeVersion(const Json& json, int version)
{
    // Newer versions are refused as well as older ones: 4 and 6 both throw. The throw comes before
    // anything is read, so the fields keep their values.
    if (version != SerializatorVersion()) {
        LogInfo("SV: " + std::to_string(version));
        throw OutOfRangeError("Unsupported version of a school record: " + std::to_string(version));
    }
    QEL3JsonObject::DeserializeVersion(json, version);
}

void SchoolDataPayload::MapFields(const JsonFields& fields)
{
    fields.Required("guests_limit", m_limits.guests);
    fields.Required("teachers_limit", m_limits.teachers);
    fields.Required("pupils_limit", m_limits.pupils);
    fields.Required("admins_limit", m_limits.admins);
    fields.Required("groups_limit", m_limits.groups);
    fields.Required("auto_approve", m_autoApprove);
    fields.Required("currencies", m_currencies);
    // Writes the version as an ordinary row, in place of the header that `Serialize` leaves out.
    fields.Write(SERIALIZER_VERSION_KEY, SerializatorVersion());
    fields.Required("primary_curriculum", m_primaryCurriculumUUID);
    fields.Required("curriculums", m_curriculumsUUIDs);
    fields.Required("name", m_name);
    fields.Required("description", m_description);
    MapContacts(fields);
    fields.Required("language", m_language);
    fields.Required("icon_name", m_iconName);
    fields.Required("is_active", m_isActive);
    // A school may have no picture, so this key is optional.
    fields.OrDefault("texture", m_texture);
}

void SchoolDataPayload::MapContacts(const JsonFields& fields)
{
    fields.Required("address", m_address);
    fields.Required("email", m_email);
    fields.Required("site", m_website);
    fields.Required("contact_info", m_contactInfo);
    // The one contact with a fallback of its own: a missing number becomes this marker, so a test
    // for an empty text does not detect it.
    fields.OrDefault("phone", m_phoneNumber, "<<<ERROR>>>");
    fields.Required("country", m_country);
    fields.Required("region", m_region);
    fields.Required("city", m_city);
}

} // namespace orbisk::qel3
