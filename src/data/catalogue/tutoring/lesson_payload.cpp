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
        ReadNestedLayout(json);
    else if (version == 2 || version == 3)
        ReadFlatLayout(JsonFields::Reading(json, version));
}

void LessonPayload::ReadFlatLayout(const JsonFields& fields)
{
    fields.Required(LANGUAGE_KEY, m_languageCode);
    fields.Required(NAME_KEY, m_name);
    fields.Required(AUTHOR_KEY, m_authorUsername);
    m_subjectID = ParseNumber<int>(Read<std::string>(*fields.Source(), SUBSUBJECT_KEY));
    fields.Required(DESCRIPTION_KEY, m_description);
    fields.Required(PREVIEW_FILE_UUID_KEY, m_previewFileUUID);
    fields.Since(3).Optional(PRICE_KEY, m_price);
}

void LessonPayload::ReadNestedLayout(const Json& json)
{
    const Json& base = Member(json, "base_data");
    ReadInto(base, "lang", m_languageCode);
    ReadInto(base, "title", m_name);
    ReadInto(base, "author", m_authorUsername);
    ReadInto(base, "subject", m_subjectID);
    ReadInto(base, "description", m_description);
    ReadInto(base, "preview", m_previewFileUUID);

    const Json& publishing = Member(json, "publishing_data");
    ReadInto(publishing, "reward", m_reward);
    m_price = ReadOr(Member(publishing, "price_table"), TargetSchoolUUID(), m_price);
}

} // namespace orbisk::qel3
