/*
 * Loads the service account's skills page by page into a map by payload id, where a later
 * container replaces an earlier one.
 */
#include "data/catalogue/general/skills_list.h"

namespace orbisk::qel3 {

void Skills::DoLoad()
{
    Send(FirstPageRequest(ServiceContainersQuery(ContainerType::QEL3Skill)));
}

void Skills::AddResult(const Json& envelope)
{
    const auto skill = Make<JsonContainer<SkillPayload>>(envelope);
    m_skills[skill->Payload()->Id()] = skill;
}

void Skills::OnDispose()
{
    m_skills.clear();
    SearchItem::OnDispose();
}

} // namespace orbisk::qel3
