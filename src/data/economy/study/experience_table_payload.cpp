#include "data/economy/study/experience_table_payload.h"

#include "core/containers/json_container.h"
#include "data/economy/study/study_subject_payload.h"
#include "platform/errors.h"
#include "platform/numeric/wrapping.h"

namespace orbisk::qel3 {

namespace {

template <class Map>
int ValueOrZero(const Map& values, const typename Map::key_type& key)
{
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

auto Totals(const std::map<int, int>& bySubject)
{
    return std::ranges::subrange(bySubject.begin(), bySubject.lower_bound(0));
}

} // namespace

void ExperienceTableItem::MapFields(const JsonFields& fields)
{
    fields.Required(STUDY_SUBJECT_ID_KEY, m_studySubjectId);
    fields.Required(EXPERIENCE_VALUE_KEY, m_value);
    fields.Required(GAME_TECH_NAME_KEY, m_gameTechName);
}

int ExperienceTablePayload::Item(int studySubjectId) const
{
    return ValueOrZero(m_bySubject, studySubjectId);
}

int ExperienceTablePayload::Item(const JsonContainer<StudySubjectPayload>& studySubject) const
{
    return Item(studySubject.Payload()->Id());
}

int ExperienceTablePayload::Item(int studySubjectId, const std::string& gameTechName) const
{
    return ValueOrZero(m_bySubjectAndGame, {studySubjectId, gameTechName});
}

int ExperienceTablePayload::Item(const std::string& gameTechName) const
{
    int sum = 0;
    for (const auto& [id, value] : Totals(m_bySubject))
        sum = WrappingAdd(sum, Item(id, gameTechName));
    return sum;
}

int ExperienceTablePayload::TotalExperience() const
{
    if (m_totalOverride >= 0)
        return m_totalOverride;
    int sum = 0;
    for (const auto& [id, value] : Totals(m_bySubject))
        sum = WrappingAdd(sum, value);
    return sum;
}

void ExperienceTablePayload::DeserializeVersion(const Json& json, int version)
{
    m_totalOverride = NO_OVERRIDE;
    if (version == 0)
        DeserializeV0(AsArray(Member(json, CONTENT_KEY)));
    else if (version == 1)
        DeserializeV1(AsArray(Member(json, CONTENT_KEY)));
}

void ExperienceTablePayload::DeserializeV0(const JsonArray& content)
{
    for (const Json& entry : content) {
        const int id = Read<int>(entry, STUDY_SUBJECT_ID_KEY_V0);
        if (!m_bySubject.emplace(id, Read<int>(entry, EXPERIENCE_VALUE_KEY_V0)).second)
            throw FormatError("The experience table lists a subject twice: " + std::to_string(id));
    }
}

void ExperienceTablePayload::DeserializeV1(const JsonArray& content)
{
    m_bySubject.clear();
    m_bySubjectAndGame.clear();
    for (const Json& json : content) {
        const auto entry = As<ExperienceTableItem>(json);
        int& sum = m_bySubject[entry.StudySubjectId()];
        sum = WrappingAdd(sum, entry.Value());
        m_bySubjectAndGame.try_emplace({entry.StudySubjectId(), entry.GameTechName()}, entry.Value());
    }
}

} // namespace orbisk::qel3
