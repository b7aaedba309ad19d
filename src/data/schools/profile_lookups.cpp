// The members of the school payloads that look into the signed-in user's profile. They stand apart so that reading a
// payload needs no profile.

#include "data/catalogue/curriculum/curriculums.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/schools/school_tables.h"

namespace orbisk::qel3 {
namespace {

std::shared_ptr<IAssociatedVellacadsData> AssociatedSchools()
{
    const auto publicData = PlayerProfile::Instance().PublicData();
    return publicData ? publicData->VellacadsData() : nullptr;
}

} // namespace

std::shared_ptr<JsonContainer<SchoolDataPayload>> DutyPayload::School() const
{
    const std::string& uuid = SchoolUUID();
    const auto schools = AssociatedSchools();
    return schools ? schools->GetSchool(uuid) : nullptr;
}

std::shared_ptr<JsonContainer<GroupDataPayload>> DutyPayload::Group() const
{
    const auto schools = NoGroup() ? nullptr : AssociatedSchools();
    return schools ? schools->GetGroup(m_groupUUID) : nullptr;
}

std::shared_ptr<CurriculumInfo> SchoolDataPayload::PrimaryCurriculum() const
{
    const auto curriculums = PlayerProfile::Instance().GeneralData()->Curriculums();
    const auto container = curriculums->GetCurriculumByUUID(PrimaryCurriculumUUID())->Curriculum();
    return container ? container->Payload() : nullptr;
}

} // namespace orbisk::qel3
