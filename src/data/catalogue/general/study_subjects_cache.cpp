/*
 * Keeps subjects by id and turns them, with one shared date, into JSON and back.
 */
#include "data/catalogue/general/study_subjects_cache.h"

namespace orbisk::qel3 {

void StudySubjectsCache::Add(const StudySubjectPayload::Ptr& payload)
{
    m_content.insert_or_assign(payload->Id(), payload);
}

void StudySubjectsCache::Add(const StudySubjectPayload::Ptr& payload, const DateTime& lastModified)
{
    // One date serves the whole store: after a subject dated 12, one dated 11 or 12 is dropped
    // even if its id is new.
    if (lastModified > m_date) {
        m_date = lastModified;
        Add(payload);
    }
}

Json StudySubjectsCache::Serialize() const
{
    return JsonObject{
        {"sv", SerializatorVersion()}, {"content", ToJsonValue(m_content.Values())}, {"date", m_date.Ticks()}};
}

void StudySubjectsCache::Deserialize(const Json& json)
{
    if (Read<int>(json, "sv") > SerializatorVersion())
        return OnSerializerVersionOutOfDate.Raise();

    // Merges into what is held: only subjects with the same id are replaced.
    for (const auto& payload : Read<std::vector<StudySubjectPayload::Ptr>>(json, "content"))
        Add(payload);
    m_date = DateTime(Read<std::int64_t>(json, "date"));
}

} // namespace orbisk::qel3
