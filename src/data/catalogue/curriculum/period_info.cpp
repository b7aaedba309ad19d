#include "data/catalogue/curriculum/period_info.h"

#include "data/catalogue/curriculum/subject_info.h"
#include "platform/numeric/wrapping.h"

namespace orbisk::qel3 {

int PeriodInfo::GlobalTargetExperience() const
{
    const auto subject = RequireParent();
    int total = 0;
    for (const auto& period : subject->SubItems()) {
        if (period->Number() <= m_number)
            total = WrappingAdd(total, period->TargetExperience());
    }
    return total;
}

void PeriodInfo::MapFields(const JsonFields& fields)
{
    CurriculumNodeChild::MapFields(fields);
    fields.Required("period", m_number);
    m_techDescription.Map(fields, "tech_description");
    fields.Required("goal_experience", m_goalExperience);
}

} // namespace orbisk::qel3
