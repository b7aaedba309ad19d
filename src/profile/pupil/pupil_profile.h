#pragma once

#include "data/player/educational_profile.h"

#include <optional>
#include <unordered_map>

namespace orbisk::qel3 {

class IExperienceData;
class IGames;
class IStudySubjects;
class ITasksData;
class PeriodInfo;
class SchoolDataPayload;
class SubjectInfo;
class TaskContainer;

/// The signed-in user's standing under one duty. It loads nothing, and reads a source that is null, has never been
/// loaded or was disposed as an empty one.
class PupilProfile : public IEducationalProfile {
public:
    PupilProfile(DutyPtr duty, std::shared_ptr<IExperienceData> experienceTable,
                 std::shared_ptr<IStudySubjects> subjects, std::shared_ptr<ITasksData> doneTasks,
                 std::shared_ptr<IGames> games);

    DutyPtr SelectedDuty() const override { return Checked(m_duty); }
    void SwitchDuty(DutyPtr duty) override;
    /// Null while the school is not loaded.
    std::shared_ptr<SchoolDataPayload> SelectedSchool() const;
    std::string SchoolName() const override;
    std::string GetGroupName(std::string_view language) const override;

    std::vector<std::string> GroupmatesUsernames() override;
    std::vector<std::shared_ptr<IPlayerProfile>> Groupmates() override;
    bool AreGroupmatesReady() override;
    bool AreGroupmatesLoading() override;
    void LoadGroupMatesProfiles() override;

    std::shared_ptr<CurriculumInfo> Curriculum() const override;
    int CurrentPeriod() const override;
    Subjects CurrentStudySubjects() override;
    Subjects GetStudySubjects(bool justRoot) const override;
    std::shared_ptr<StudySubjectPayload> FindStudySubject(int id) const override;

    int TotalExperience() const override;
    int GetSubjectExperience(SubjectKey subject, bool local) const override;
    using IEducationalProfile::GetSubjectProgress;
    StudyProgress GetSubjectProgress(SubjectKey subject, int period, bool local) const override;
    StudyProgress GetTasksProgress(SubjectKey subject, bool local) const override;

    int GetGameExperience(const GameKey& game, SubjectKey subject) const override;
    int GetTotalGameExperience(const GameKey& game) const override;
    GameTarget GetGameTargetExperience(const GameKey& game, SubjectKey subject) const override;
    GameTarget GetTotalGameTargetExperience(const GameKey& game) const override;
    GameProgress GetTotalGameTargetExperienceBySubject(const GameKey& game, const StudySubjectPayload* subject,
                                                       bool forCurrentPeriodOnly) const override;
    GameTarget GetTotalGameTargetMoney(const GameKey& game) const override;
    std::int64_t GetTotalGameMoney(const GameKey& game) const override;

    void Dispose() override;

private:
    using Templates = std::vector<std::shared_ptr<TaskContainer>>;

    void OnDispose() override;

    // The sources
    const IExperienceData* Experience() const;
    std::shared_ptr<StudySubjectPayload> FindSubject(int id) const;
    int TimesDone(const std::string& templateUUID) const;
    Templates TemplatesOf(const GameKey& game) const;
    Subjects ListStudySubjects(const CurriculumInfo& curriculum, bool justRoot) const;

    bool IsComplete(const SubjectInfo& subject, const PeriodInfo& period) const;
    StudyProgress CountTasks(const PeriodInfo& period) const;
    StudyProgress LeafProgress(const SubjectInfo& subject, int period, bool local) const;
    /// The ids of the subject and of those of its children that count.
    std::vector<int> IdsWithChildren(const StudySubjectPayload& subject, bool forCurrentPeriodOnly) const;

    DutyPtr m_duty;
    const std::shared_ptr<IExperienceData> m_experiences;
    const std::shared_ptr<IStudySubjects> m_subjects;
    const std::shared_ptr<ITasksData> m_doneTasks;
    const std::shared_ptr<IGames> m_games;

    std::optional<std::vector<std::string>> m_groupmates;
    std::optional<std::vector<std::shared_ptr<IPlayerProfile>>> m_groupmatesProfiles;
    std::optional<Subjects> m_currentSubjects;

    /// How often each template was done, by its uuid, as of the listed count of done tasks.
    struct DoneCounts {
        int listed = -1;
        std::unordered_map<std::string, int> byTemplate;
    };
    mutable DoneCounts m_doneCounts;

    /// The curriculum's subjects with their parents, as of one curriculum and one load of the subjects.
    struct StudySubjects {
        std::weak_ptr<CurriculumInfo> curriculum;
        bool readable = false;
        std::optional<Subjects> all;
        std::optional<Subjects> roots;
        /// The first of `all` with each id.
        std::optional<std::unordered_map<int, std::shared_ptr<StudySubjectPayload>>> byId;
        /// The children in the curriculum of each subject asked about, by its id, as of the subject that had the id.
        struct Children {
            std::shared_ptr<StudySubjectPayload> of;
            Subjects inCurriculum;
        };
        std::unordered_map<int, Children> childrenOf;
    };
    mutable StudySubjects m_studySubjects;
    /// The listed subjects as of the curriculum and load of the subjects now, made anew when either changed.
    StudySubjects& ListedStudySubjects() const;
    StudySubjects& ListedStudySubjects(const std::shared_ptr<CurriculumInfo>& curriculum) const;
    /// A subject's children in the curriculum, in its order; found once per subject while the listed subjects hold.
    const Subjects& ChildrenInCurriculum(StudySubjects& listed, const CurriculumInfo& curriculum,
                                         const std::shared_ptr<StudySubjectPayload>& subject) const;
    StudyProgress SubjectProgress(StudySubjects& listed, const CurriculumInfo& curriculum, int id, int period,
                                  bool local) const;
};

} // namespace orbisk::qel3
