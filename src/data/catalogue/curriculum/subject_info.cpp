/*
 * Answers questions about one subject's periods by scanning its records, which need not be sorted
 * or have distinct numbers. The allowed range of periods belongs to the curriculum above, so the
 * methods that use it need a parent.
 */
#include "data/catalogue/curriculum/subject_info.h"

#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/catalogue/general/study_subjects.h"
#include "platform/numeric/wrapping.h"

#include <set>

namespace orbisk::qel3 {

std::shared_ptr<StudySubjectPayload> SubjectInfo::StudySubject() const
{
    const auto subjects = ReadyStudySubjects();
    return subjects ? subjects->Item(SubjectId())->Payload() : nullptr;
}

SubjectInfo::PeriodPtr SubjectInfo::Item(int period) const
{
    const auto found = std::ranges::find(SubItems(), period, &PeriodInfo::Number);
    // Points into the subject's own vector, with no copy made.
    return found == SubItems().end() ? nullptr : &*found;
}

int SubjectInfo::GlobalTargetExperience(int period) const
{
    int total = 0;
    for (const PeriodInfo& node : SubItems()) {
        // Goes through all records, as a later one may have a lower number. With targets 100, 50
        // and 70 for periods 1, 3 and 2, the total at 2 is 170. A sum too large for an int wraps
        // round.
        if (node.Number() <= period)
            total = WrappingAdd(total, node.TargetExperience());
    }
    return total;
}

SubjectInfo::PeriodPtr SubjectInfo::GetPeriodOrIfNotExistEmptyRangePeriods(int current, PeriodPtr& maxPrevPeriod,
                                                                           PeriodPtr& minNextPeriod) const
{
    // Cleared first, so both stay null when the period itself is found; that match is returned
    // even outside the range.
    maxPrevPeriod = minNextPeriod = nullptr;
    if (PeriodPtr period = Item(current))
        return period;

    const auto curriculum = RequireParent();
    const PeriodSettings& range = curriculum->GetPeriodSettings();
    for (const PeriodInfo& period : SubItems()) {
        const int number = period.Number();
        // With range 1 to 11 and periods 2, 5 and 9, asking for 6 gives 5 here and 9 below. Among
        // equal numbers the first record stays.
        if (number < current && number >= range.MinValue() && (!maxPrevPeriod || number > maxPrevPeriod->Number()))
            maxPrevPeriod = &period;
        if (number > current && number <= range.MaxValue() && (!minNextPeriod || number < minNextPeriod->Number()))
            minNextPeriod = &period;
    }
    return nullptr;
}

std::string SubjectInfo::NodeName() const
{
    const auto subject = StudySubject();
    return subject ? subject->Name().Default() : std::to_string(m_subjectId);
}

std::vector<std::shared_ptr<ICurriculumNode>> SubjectInfo::Children() const
{
    std::vector<std::shared_ptr<ICurriculumNode>> children;
    for (const PeriodInfo& period : SubItems())
        children.insert(children.end(), period.SubItems().begin(), period.SubItems().end());
    return children;
}

bool SubjectInfo::CanAddSubitem() const
{
    const auto curriculum = RequireParent();
    const PeriodSettings& range = curriculum->GetPeriodSettings();
    // A set, so that repeated numbers count once. With range 1 to 3 and periods 1, 1, 2 and 7, two
    // of three are taken and there is room.
    std::set<int> taken;
    for (const PeriodInfo& period : SubItems()) {
        if (range.IsInRange(period.Number()))
            taken.insert(period.Number());
    }
    return std::ssize(taken) < range.PeriodsCount();
}

void SubjectInfo::MapFields(const JsonFields& fields)
{
    CurriculumNodeChild::MapFields(fields);
    fields.Required("subject_id", m_subjectId);
    m_techDescription.Map(fields, "tech_description");
}

} // namespace orbisk::qel3
