// The pupil's period, and the progress in each subject.

#include "core/containers/json_container.h"
#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/player/public_items.h"
#include "data/schools/duty_payload.h"
#include "data/schools/group_data_payload.h"
#include "platform/numeric/wrapping.h"
#include "profile/pupil/pupil_profile.h"

#include <unordered_set>

namespace orbisk::qel3 {

int PupilProfile::CurrentPeriod() const
{
    if (const auto group = SelectedDuty()->Payload()->Group())
        return group->Payload()->PeriodNumber();

    // The range may span all integers, so this walks the nodes and not the numbers.
    const auto curriculum = Curriculum();
    const PeriodSettings& range = curriculum->GetPeriodSettings();
    int firstOpen = std::max(range.MinValue(), range.MaxValue());
    for (const auto& subject : curriculum->SubItems()) {
        for (const auto& period : subject->SubItems()) {
            if (range.MinValue() <= period.Number() && period.Number() < firstOpen && !IsComplete(*subject, period))
                firstOpen = period.Number();
        }
    }
    return firstOpen;
}

bool PupilProfile::IsComplete(const SubjectInfo& subject, const PeriodInfo& period) const
{
    if (Experience() && Experience()->Item(subject.SubjectId()) < subject.GlobalTargetExperience(period.Number()))
        return false;
    const StudyProgress tasks = CountTasks(period);
    return tasks.earned >= tasks.target;
}

StudyProgress PupilProfile::CountTasks(const PeriodInfo& period) const
{
    StudyProgress count;
    for (const auto& unit : period.SubItems()) {
        for (const auto& task : unit->Tasks())
            count += {TimesDone(task->UUID()) > 0 ? 1 : 0, 1};
    }
    return count;
}

StudyProgress PupilProfile::GetTasksProgress(SubjectKey subject, bool local) const
{
    const auto node = Curriculum()->Item(subject.id);
    if (!node)
        return {};
    if (local) {
        const auto period = node->Item(CurrentPeriod());
        return period ? CountTasks(*period) : StudyProgress();
    }
    StudyProgress count;
    for (const auto& period : node->SubItems())
        count += CountTasks(period);
    return count;
}

PupilProfile::Subjects PupilProfile::CurrentStudySubjects()
{
    if (!Checked(m_currentSubjects)) {
        const int period = CurrentPeriod();
        const auto curriculum = Curriculum();
        auto& subjects = m_currentSubjects.emplace();
        for (const auto& node : curriculum->SubItems()) {
            if (const auto subject = FindSubject(node->SubjectId()); subject && node->Item(period))
                subjects.push_back(subject);
        }
    }
    return *m_currentSubjects;
}

PupilProfile::StudySubjects& PupilProfile::ListedStudySubjects() const
{
    return ListedStudySubjects(Curriculum());
}

PupilProfile::StudySubjects& PupilProfile::ListedStudySubjects(const std::shared_ptr<CurriculumInfo>& curriculum) const
{
    if (const bool readable = m_subjects && !m_subjects->IsDisposed();
        m_studySubjects.curriculum.lock() != curriculum || m_studySubjects.readable != readable)
        m_studySubjects = {.curriculum = curriculum, .readable = readable};
    return m_studySubjects;
}

PupilProfile::Subjects PupilProfile::GetStudySubjects(bool justRoot) const
{
    // Listed once per curriculum and load of the subjects.
    StudySubjects& subjects = ListedStudySubjects();
    auto& listed = justRoot ? subjects.roots : subjects.all;
    if (!listed)
        listed = ListStudySubjects(*Curriculum(), justRoot);
    return *listed;
}

std::shared_ptr<StudySubjectPayload> PupilProfile::FindStudySubject(int id) const
{
    // Each row of the rewards asks for the subjects of its conditions: a copy of the whole list per row, and a walk
    // through it, cost a school of thousands of subjects a stall.
    StudySubjects& subjects = ListedStudySubjects();
    if (!subjects.byId) {
        // One walk of the curriculum meets the subjects in the order that the list holds them, so the index needs no
        // list: making the whole list first, and then the index from it, held a large school's rewards for a turn.
        auto& byId = subjects.byId.emplace();
        for (const auto& node : Curriculum()->SubItems()) {
            const auto subject = FindSubject(node->SubjectId());
            if (!subject)
                continue;
            for (const auto& parent : subject->Parents())
                byId.try_emplace(parent->Id(), parent);
            byId.try_emplace(subject->Id(), subject);
        }
    }
    const auto found = subjects.byId->find(id);
    return found == subjects.byId->end() ? nullptr : found->second;
}

PupilProfile::Subjects PupilProfile::ListStudySubjects(const CurriculumInfo& curriculum, bool justRoot) const
{
    // A parent is listed unless the list already holds it, as a parent or as a subject of the curriculum. Thousands of
    // subjects share a few parents, so what the list holds is kept aside rather than looked for in it.
    Subjects subjects;
    std::unordered_set<const StudySubjectPayload*> listed;
    for (const auto& node : curriculum.SubItems()) {
        const auto subject = FindSubject(node->SubjectId());
        if (!subject)
            continue;
        for (const auto& parent : subject->Parents()) {
            if (listed.insert(parent.get()).second)
                subjects.push_back(parent);
        }
        if (!justRoot) {
            listed.insert(subject.get());
            subjects.push_back(subject);
        }
    }
    return subjects;
}

int PupilProfile::TotalExperience() const
{
    if (!Experience())
        return 0;
    int total = 0;
    const auto curriculum = Curriculum();
    for (const auto& node : curriculum->SubItems())
        total = WrappingAdd(total, Experience()->Item(node->SubjectId()));
    return total;
}

int PupilProfile::GetSubjectExperience(SubjectKey subject, bool local) const
{
    return Experience() ? GetSubjectProgress(subject, local).earned : 0;
}

StudyProgress PupilProfile::GetSubjectProgress(SubjectKey subject, int period, bool local) const
{
    const auto curriculum = Curriculum();
    return SubjectProgress(ListedStudySubjects(curriculum), *curriculum, subject.id, period, local);
}

StudyProgress PupilProfile::SubjectProgress(StudySubjects& listed, const CurriculumInfo& curriculum, int id, int period,
                                            bool local) const
{
    const auto payload = FindSubject(id);
    if (!payload)
        return {};
    // A root of a large school sums thousands of children, several times for each row of the report card.
    if (const Subjects& children = ChildrenInCurriculum(listed, curriculum, payload); !children.empty()) {
        StudyProgress sum;
        for (const auto& child : children)
            sum += SubjectProgress(listed, curriculum, child->Id(), period, local);
        return sum;
    }
    const auto node = curriculum.Item(id);
    return node ? LeafProgress(*node, period, local) : StudyProgress();
}

const PupilProfile::Subjects&
PupilProfile::ChildrenInCurriculum(StudySubjects& listed, const CurriculumInfo& curriculum,
                                   const std::shared_ptr<StudySubjectPayload>& subject) const
{
    StudySubjects::Children& children = listed.childrenOf[subject->Id()];
    if (children.of != subject) {
        // Most subjects have no children, and need no walk of the curriculum to find them.
        children = {.of = subject,
                    .inCurriculum = subject->Children().empty() ? Subjects{} : subject->GetChildren(curriculum)};
    }
    return children.inCurriculum;
}

StudyProgress PupilProfile::LeafProgress(const SubjectInfo& subject, int period, bool local) const
{
    const IExperienceData* table = Experience();
    const int experience = table ? table->Item(subject.SubjectId()) : 0;
    if (!local) {
        StudyProgress progress{experience, 0};
        for (const auto& node : subject.SubItems()) {
            if (node.Number() <= period)
                progress += {0, node.TargetExperience()};
        }
        return progress;
    }
    const auto node = subject.Item(period);
    if (!node)
        return {};
    const std::int64_t earlierGoals = std::int64_t{subject.GlobalTargetExperience(period)} - node->TargetExperience();
    return {table ? static_cast<int>(experience - earlierGoals) : 0, node->TargetExperience()};
}

} // namespace orbisk::qel3
