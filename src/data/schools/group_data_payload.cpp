#include "data/schools/group_data_payload.h"

#include "platform/errors.h"

namespace orbisk::qel3 {

std::shared_ptr<CurriculumInfo> GroupDataPayload::Curriculum() const
{
    throw NotImplementedError("A group has no curriculum object of its own");
}

void GroupDataPayload::MapFields(const JsonFields& fields)
{
    fields.Until(0).Required("pupils", m_pupils);
    fields.Required("name", m_groupName);
    fields.Required("period", m_periodNumber);
    fields.Since(1).Required("school", m_schoolUUID);
    fields.Since(1).Required("curriculum", m_curriculumUUID);
    // The pupils are the server's to list, so they are never sent.
    if (fields.Source())
        fields.Since(1).OrDefault("pupils", m_pupils);
}

} // namespace orbisk::qel3
