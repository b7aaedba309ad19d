// The pupil's sources, school and group.

#include "profile/pupil/pupil_profile.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/service/auth.h"
#include "core/service/helper.h"
#include "data/catalogue/curriculum/curriculums.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/player_general_data.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "data/schools/duty_payload.h"
#include "data/schools/group_data_payload.h"
#include "data/schools/school_data_payload.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "profile/player/enemy_profile.h"

#include <string_view>
#include <unordered_set>

namespace orbisk::qel3 {
namespace {

bool IsUsable(const auto& source)
{
    return source && !source->IsDisposed();
}

/// How far the duplicate owners' check has looked through a catalogue. Every opening of the report card makes a
/// profile anew, and a school's catalogue holds thousands of entries that mostly have not changed since: entries are
/// only ever added at the end, so a profile made again looks only at those added since the last one, and reports the
/// duplicates found before again with the new ones. Main thread only, as the profiles are.
struct CheckedOwners {
    std::weak_ptr<const IGames> games;
    std::size_t checked = 0;
    /// The last entry looked at, to tell a catalogue read anew from one that grew: compared, never followed.
    const void* last = nullptr;
    std::string lastUuid;
    std::unordered_set<std::string> owners;
    /// Each entry's owner that an earlier entry had, in the catalogue's order.
    std::vector<std::string> duplicates;

    bool Holds(const std::shared_ptr<const IGames>& catalogue, const std::vector<IGames::GamePtr>& entries) const
    {
        return games.lock() == catalogue && checked > 0 && checked <= entries.size() &&
               entries[checked - 1].get() == last && entries[checked - 1]->UUID() == lastUuid;
    }
};

void ReportDuplicateOwners(const std::shared_ptr<const IGames>& games)
{
    auto& seen = Runtime::Get<CheckedOwners>();
    const auto entries = games->Containers();
    if (!seen.Holds(games, entries))
        seen = {.games = games};
    seen.owners.reserve(entries.size());
    for (std::size_t next = seen.checked; next < entries.size(); ++next) {
        const std::string_view owner = Helper::LastUrlPiece(entries[next]->GetOwner());
        if (!seen.owners.emplace(owner).second)
            seen.duplicates.emplace_back(owner);
    }
    if (entries.size() > seen.checked) {
        seen.checked = entries.size();
        seen.last = entries.back().get();
        seen.lastUuid = entries.back()->UUID();
    }
    for (const std::string& owner : seen.duplicates) {
        Debugger::AutoLog(Format(Debugging::E_QEL_00017_GAMES_DATA_CORRUPTED__0_DETAILS,
                                 "Game data with owner=" + owner + "  already registered"));
    }
}

} // namespace

PupilProfile::PupilProfile(DutyPtr duty, std::shared_ptr<IExperienceData> experienceTable,
                           std::shared_ptr<IStudySubjects> subjects, std::shared_ptr<ITasksData> doneTasks,
                           std::shared_ptr<IGames> games)
    : m_duty(std::move(duty)),
      m_experiences(std::move(experienceTable)),
      m_subjects(std::move(subjects)),
      m_doneTasks(std::move(doneTasks)),
      m_games(std::move(games))
{
    if (IsUsable(m_games))
        ReportDuplicateOwners(m_games);
    // Each load links the subjects into their tree again.
    if (m_subjects) {
        for (Event<IStudySubjects&>* event :
             {&m_subjects->OnLoadingStarted, &m_subjects->OnLoaded, &m_subjects->OnLoadingFailed})
            event->Add(this, [this](IStudySubjects&) { m_studySubjects = {}; });
    }
}

const IExperienceData* PupilProfile::Experience() const
{
    return IsUsable(Checked(m_experiences)) && m_experiences->HoldsValue() ? m_experiences.get() : nullptr;
}

std::shared_ptr<StudySubjectPayload> PupilProfile::FindSubject(int id) const
{
    return IsUsable(m_subjects) && m_subjects->Contains(id) ? m_subjects->Item(id)->Payload() : nullptr;
}

int PupilProfile::TimesDone(const std::string& templateUUID) const
{
    if (!IsUsable(m_doneTasks)) {
        m_doneCounts = {};
        return 0;
    }
    // The done tasks only grow, and an instance that comes again keeps its template, so the counts hold until the
    // list grows. Every cell and every line of the report card asks, so they are counted once for all.
    if (const int listed = m_doneTasks->Count(); listed != m_doneCounts.listed) {
        m_doneCounts = {.listed = listed};
        for (const auto& task : m_doneTasks->All())
            ++m_doneCounts.byTemplate[task->Payload()->TemplateUUID()];
    }
    const auto found = m_doneCounts.byTemplate.find(templateUUID);
    return found == m_doneCounts.byTemplate.end() ? 0 : found->second;
}

PupilProfile::Templates PupilProfile::TemplatesOf(const GameKey& game) const
{
    // Looked up each time, because a reload of the catalogue disposes the entries that it replaces.
    if (const auto entry = IsUsable(Checked(m_games)) ? m_games->Item(game.techName) : nullptr)
        return entry->Tasks().ToList();
    throw KeyNotFoundError("The catalogue has no entry " + game.techName);
}

std::shared_ptr<CurriculumInfo> PupilProfile::Curriculum() const
{
    CheckDisposed();
    if (const auto container = PlayerProfile::Instance().GeneralData()->Curriculums()->Default()->Curriculum())
        return container->Payload();
    throw InvalidOperationError("The default curriculum is not loaded");
}

void PupilProfile::SwitchDuty(DutyPtr duty)
{
    if (duty == SelectedDuty())
        return;
    m_duty = std::move(duty);
    m_groupmates.reset();
    m_groupmatesProfiles.reset();
    m_currentSubjects.reset();
    OnDutySwitched.Raise();
}

std::shared_ptr<SchoolDataPayload> PupilProfile::SelectedSchool() const
{
    const auto school = SelectedDuty()->Payload()->School();
    return school ? school->Payload() : nullptr;
}

std::string PupilProfile::SchoolName() const
{
    const auto school = SelectedSchool();
    return school ? school->Name() : std::string();
}

std::string PupilProfile::GetGroupName(std::string_view language) const
{
    const auto duty = SelectedDuty()->Payload();
    if (duty->NoGroup())
        return Curriculum()->GetPeriodSettings().Item(CurrentPeriod(), language);
    const auto group = duty->Group();
    return group ? group->Name() : std::string();
}

std::vector<std::string> PupilProfile::GroupmatesUsernames()
{
    if (!Checked(m_groupmates)) {
        auto& names = m_groupmates.emplace();
        if (const auto group = m_duty->Payload()->Group())
            names = group->Payload()->Pupils();
        if (const auto own = std::ranges::find(names, Auth::Instance().Username()); own != names.end())
            names.erase(own);
    }
    return *m_groupmates;
}

std::vector<std::shared_ptr<IPlayerProfile>> PupilProfile::Groupmates()
{
    if (!Checked(m_groupmatesProfiles)) {
        auto& profiles = m_groupmatesProfiles.emplace();
        std::ranges::transform(GroupmatesUsernames(), std::back_inserter(profiles), &EnemyProfile::GetProfile);
    }
    return *m_groupmatesProfiles;
}

bool PupilProfile::AreGroupmatesReady()
{
    return std::ranges::all_of(Groupmates(), [](const auto& mate) { return mate->IsReady(); });
}

bool PupilProfile::AreGroupmatesLoading()
{
    return std::ranges::any_of(Groupmates(), [](const auto& mate) { return mate->IsLoading(); });
}

void PupilProfile::LoadGroupMatesProfiles()
{
    for (const auto& mate : Groupmates())
        mate->Load();
}

void PupilProfile::Dispose()
{
    Disposable::Dispose();
    Debugger::AutoLog(Format(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH, "PupilProfile",
                             std::hash<const void*>{}(this)));
}

void PupilProfile::OnDispose()
{
    OnDutySwitched.Clear();
}

} // namespace orbisk::qel3
