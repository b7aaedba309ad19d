/*
 * Reads and writes one period's record as JSON, with a single field mapping, MapFields, for both
 * directions. Serialize puts the version in first; Deserialize checks it before any field is
 * touched.
 */
#include "data/catalogue/curriculum/period_info.h"

#include "core/json/abstract_json_object.h"
#include "core/json/migration_table.h"

namespace orbisk::qel3 {

Json PeriodInfo::Serialize() const
{
    JsonObject json;
    json.emplace(AbstractJsonObject::SERIALIZER_VERSION_KEY, SERIALIZER_VERSION);
    // The cast is needed because MapFields also serves reading and so is not const; in writing
    // mode the fields are only the source.
    const_cast<PeriodInfo*>(this)->MapFields(JsonFields::Writing(json, SERIALIZER_VERSION));
    return json;
}

void PeriodInfo::Deserialize(const Json& json)
{
    const int version = Read<int>(json, AbstractJsonObject::SERIALIZER_VERSION_KEY);
    // As any payload of the service does, it leaves a newer version unread unless its table allows it.
    if (!IsReadable(json, version, SERIALIZER_VERSION))
        return;
    // A newer version that is let through is read as the newest one known here: 2 becomes min(2,
    // 0) = 0.
    MapFields(JsonFields::Reading(json, std::min(version, SERIALIZER_VERSION)));
}

void PeriodInfo::MapFields(const JsonFields& fields)
{
    if (fields.Target())
        fields.Write(AbstractJsonObject::MIGRATION_TABLE_KEY,
                     WriteMigrationTable(IncompatibleMigrationTable(SERIALIZER_VERSION)));
    fields.Required("uid", m_uid);
    fields.Required("units", m_units);
    fields.Required("period", m_number);
    m_techDescription.Map(fields, "tech_description");
    fields.Required("goal_experience", m_goalExperience);
}

} // namespace orbisk::qel3
