#include "data/economy/study/skills.h"

#include "platform/errors.h"

namespace orbisk::qel3 {

void SkillPayload::MapFields(const JsonFields& fields)
{
    fields.Required(ID_KEY, m_id);
    fields.Required(NAME_KEY, m_name);
    fields.Required(ICONT_NAME_KEY, m_iconName);
}

void SkillsTablePayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    for (const Json& entry : AsArray(Member(json, CONTENT_KEY))) {
        const int id = Read<int>(entry, SKILL_ID_KEY);
        if (!m_skillsTable.emplace(id, Read<int>(entry, SKILL_VALUE_KEY)).second)
            throw FormatError("The skills table lists a skill twice: " + std::to_string(id));
    }
}

} // namespace orbisk::qel3
