#pragma once

#include "core/base/disposable.h"
#include "platform/runtime/event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbisk::qel3 {

class CurriculumInfo;
class DutyPayload;
class GameDescriptionData;
class IPlayerProfile;
class StudySubjectPayload;
template <class T>
class JsonContainer;

/// Lets a parameter take a study subject, its container or its id.
struct SubjectKey {
    SubjectKey(int subjectId) : id(subjectId) {}
    SubjectKey(const StudySubjectPayload& subject);
    SubjectKey(const JsonContainer<StudySubjectPayload>& subjectContainer);

    int id;
};

/// Lets a parameter take an entry of the catalogue or its technical name.
struct GameKey {
    GameKey(std::string gameTechName) : techName(std::move(gameTechName)) {}
    GameKey(const char* gameTechName) : techName(gameTechName) {}
    GameKey(const GameDescriptionData& game);

    std::string techName;
};

/// Experience that was earned, or tasks that were done, against a goal.
struct StudyProgress {
    int earned = 0;
    int target = 0;

    /// From 0 to 1; a goal of 0 counts as reached.
    float Progress01() const;
    StudyProgress& operator+=(const StudyProgress& other);
    bool operator==(const StudyProgress&) const = default;
};

/// What the tasks of a game promise.
struct GameTarget {
    std::int64_t value = 0;
    /// Every task can be done once only, so no more than `value` can be earned.
    bool isHard = true;

    bool operator==(const GameTarget&) const = default;
};

/// The experience that the tasks of a game promise, and the part of it that belongs to done tasks.
struct GameProgress : StudyProgress {
    bool isHard = true;
};

/// Where a pupil stands in the curriculum, under one duty. Answers are computed from the loaded data when asked for.
///
/// `local` narrows a question to the current period. An unknown subject gives 0; the targets and the money of a game
/// that is not in the catalogue throw KeyNotFoundError. Main thread only; every member throws after disposal.
class IEducationalProfile : public virtual Owner, public virtual Disposable {
public:
    using DutyPtr = std::shared_ptr<JsonContainer<DutyPayload>>;
    using Subjects = std::vector<std::shared_ptr<StudySubjectPayload>>;

    Event<> OnDutySwitched;

    // School and group

    virtual DutyPtr SelectedDuty() const = 0;
    virtual void SwitchDuty(DutyPtr duty) = 0;
    /// Empty while the school is not loaded.
    virtual std::string SchoolName() const = 0;
    /// For a duty without a group, the name of the current period.
    virtual std::string GetGroupName(std::string_view language) const = 0;

    /// These two are kept from their first use until the duty is switched.
    virtual std::vector<std::string> GroupmatesUsernames() = 0;
    virtual std::vector<std::shared_ptr<IPlayerProfile>> Groupmates() = 0;
    virtual bool AreGroupmatesReady() = 0;
    virtual bool AreGroupmatesLoading() = 0;
    virtual void LoadGroupMatesProfiles() = 0;

    // The curriculum

    /// The default one. Throws InvalidOperationError until it is loaded, as does whatever needs it.
    virtual std::shared_ptr<CurriculumInfo> Curriculum() const = 0;
    /// The group's; without a group, the first one in which a goal or a task is still open.
    virtual int CurrentPeriod() const = 0;
    /// Those of the current period. Kept from the first use until the duty is switched.
    virtual Subjects CurrentStudySubjects() = 0;
    /// Each subject of the curriculum after its parents; with `justRoot`, the parents alone.
    virtual Subjects GetStudySubjects(bool justRoot) const = 0;
    /// The first of GetStudySubjects(false) with that id, or null; looked up, not listed, so a row may ask for it.
    virtual std::shared_ptr<StudySubjectPayload> FindStudySubject(int id) const = 0;

    // Subjects. One with children in the curriculum has the sum of their experience.

    virtual int TotalExperience() const = 0;
    /// The local figure is what goes beyond the goals of the earlier periods, and may be negative.
    virtual int GetSubjectExperience(SubjectKey subject, bool local) const = 0;
    /// Against the goal of `period` if `local`, and otherwise against the goals of all periods up to it.
    virtual StudyProgress GetSubjectProgress(SubjectKey subject, int period, bool local) const = 0;
    StudyProgress GetSubjectProgress(SubjectKey subject, bool local) const
    {
        return GetSubjectProgress(subject, CurrentPeriod(), local);
    }
    float GetSubjectProgress01(SubjectKey subject, bool local) const
    {
        return GetSubjectProgress(subject, local).Progress01();
    }
    virtual StudyProgress GetTasksProgress(SubjectKey subject, bool local) const = 0;
    float GetTasksProgress01(SubjectKey subject, bool local) const
    {
        return GetTasksProgress(subject, local).Progress01();
    }

    // Games. The targets and the money count the task templates that the catalogue's entry has loaded.

    virtual int GetGameExperience(const GameKey& game, SubjectKey subject) const = 0;
    virtual int GetTotalGameExperience(const GameKey& game) const = 0;
    virtual GameTarget GetGameTargetExperience(const GameKey& game, SubjectKey subject) const = 0;
    virtual GameTarget GetTotalGameTargetExperience(const GameKey& game) const = 0;
    /// For `subject` and its children, or for all subjects if it is null.
    virtual GameProgress GetTotalGameTargetExperienceBySubject(const GameKey& game, const StudySubjectPayload* subject,
                                                               bool forCurrentPeriodOnly) const = 0;
    int GetTotalGameExperienceBySubject(const GameKey& game, const StudySubjectPayload* subject) const
    {
        return GetTotalGameTargetExperienceBySubject(game, subject, false).earned;
    }
    virtual GameTarget GetTotalGameTargetMoney(const GameKey& game) const = 0;
    /// A task pays each time that it is done.
    virtual std::int64_t GetTotalGameMoney(const GameKey& game) const = 0;
};

} // namespace orbisk::qel3
