/*
 * Reads a lesson from one of two JSON layouts into the same fields: versions 2 and 3 are flat,
 * while 0 and 4 are split into base_data and publishing_data. Only the nested layout brings a
 * reward, and its price comes from a table by the target school of the selected server.
 */
#include "data/catalogue/tutoring/lesson_payload.h"

#include "connection/servers/server_selector.h"
#include "core/service/constants.h"

namespace orbisk::qel3 {

std::string TargetSchoolUUID()
{
    const ServerInfo server = ServerSelector::Instance().Current();
    return server.Userdata()[Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY];
}

void LessonPayload::DeserializeVersion(const Json& json, int version)
{
    CheckDisposed();
    // Lessons of the present layout have also been published as version 0.
    if (version == 0 || version == 4)
        ReadNestedLayout(json, version);
    else if (version == 2 || version == 3)
        ReadFlatLayout(JsonFields::Reading(json, version));
}

void LessonPayload::ReadFlatLayout(const JsonFields& fields)
{
    fields.Required(LANGUAGE_KEY, m_languageCode);
    fields.Required(NAME_KEY, m_name);
    fields.Required(AUTHOR_KEY, m_authorUsername);
    // The flat layout holds the subject as text, such as "12", where the nested one holds a
    // number.
    m_subjectID = ParseNumber<int>(Read<std::string>(*fields.Source(), SUBSUBJECT_KEY));
    fields.Required(DESCRIPTION_KEY, m_description);
    fields.Required(PREVIEW_FILE_UUID_KEY, m_previewFileUUID);
    // Version 2 has no price and version 3 may leave it out; the price then stays as it was, 0 in
    // a new payload.
    fields.Since(3).Optional(PRICE_KEY, m_price);
}

void LessonPayload::ReadNestedLayout(const Json& json, int version)
{
    const JsonFields base = JsonFields::Reading(Member(json, "base_data"), version);
    base.Required("lang", m_languageCode);
    base.Required("title", m_name);
    base.Required("author", m_authorUsername);
    base.Required("subject", m_subjectID);
    base.Required("description", m_description);
    base.Required("preview", m_previewFileUUID);

    const Json& publishing = Member(json, "publishing_data");
    JsonFields::Reading(publishing, version).Required("reward", m_reward);
    // The table is keyed by school uuid, and a school that is not in it leaves the price
    // unchanged.
    m_price = ReadOr(Member(publishing, "price_table"), TargetSchoolUUID(), m_price);
}

} // namespace orbisk::qel3
