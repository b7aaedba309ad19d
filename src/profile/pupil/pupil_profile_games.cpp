// What the games of the catalogue promise, and what they have paid.

#include "core/service/auth.h"
#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/player/public_items.h"
#include "platform/numeric/wrapping.h"
#include "platform/text/number_text.h"
#include "profile/pupil/pupil_profile.h"

namespace orbisk::qel3 {
namespace {

constexpr const char* EXPERIENCE = RewardPayload::USERDATA_KEY_EXPERIENCE_AMOUNT;
constexpr const char* MONEY = RewardPayload::USERDATA_KEY_MONEY_AMOUNT;
constexpr const char* SUBJECT_ID = RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID;

using RewardFilter = std::function<bool(const RewardPayload&)>;

/// The sum of one figure over the rewards of a task that have it and that pass the filter, if there is one.
std::int64_t SumRewards(const TaskContainer& task, const char* key, const RewardFilter& counts = {})
{
    // Each figure is parsed as an int but summed in 64 bits, so many large rewards do not
    // overflow. The key is checked first, so the filter sees only rewards that have the figure.
    std::int64_t sum = 0;
    for (const auto& reward : task.Payload()->Rewards()) {
        if (reward->UserdataHasKey(key) && (!counts || counts(*reward)))
            sum += ParseNumber<int>(reward->Item(key));
    }
    return sum;
}

bool IsOncePerUser(const TaskContainer& task)
{
    return HasFlag(task.Payload()->Constraints(), TaskConstraint::OncePerUser);
}

GameTarget SumTargets(const std::vector<TaskContainer::Ptr>& tasks, const char* key, const RewardFilter& counts = {})
{
    GameTarget target;
    for (const auto& task : tasks) {
        target.value += SumRewards(*task, key, counts);
        // One task without the constraint clears the flag for the whole game, even if it added
        // nothing to the value. Tasks of 10 and 5, the second repeatable, add 15 and leave isHard
        // false.
        target.isHard &= IsOncePerUser(*task);
    }
    return target;
}

} // namespace

int PupilProfile::GetGameExperience(const GameKey& game, SubjectKey subject) const
{
    return Experience() ? Experience()->Item(subject.id, game.techName) : 0;
}

int PupilProfile::GetTotalGameExperience(const GameKey& game) const
{
    // Tested before Curriculum, which throws while the default curriculum is not loaded.
    if (!Experience() || !Auth::Instance().IsLoggedIn())
        return 0;
    int total = 0;
    const auto curriculum = Curriculum();
    // Only subjects of the curriculum count, and a sum beyond the int range wraps.
    for (const auto& node : curriculum->SubItems())
        total = WrappingAdd(total, GetGameExperience(game, node->SubjectId()));
    return total;
}

GameTarget PupilProfile::GetGameTargetExperience(const GameKey& game, SubjectKey subject) const
{
    // The ids are compared as text, so subject 7 matches "7" but not "07". Children of the subject
    // are not included.
    return SumTargets(TemplatesOf(game), EXPERIENCE, [id = std::to_string(subject.id)](const RewardPayload& reward) {
        return reward.Item(SUBJECT_ID) == id;
    });
}

GameTarget PupilProfile::GetTotalGameTargetExperience(const GameKey& game) const
{
    return SumTargets(TemplatesOf(game), EXPERIENCE);
}

GameTarget PupilProfile::GetTotalGameTargetMoney(const GameKey& game) const
{
    return SumTargets(TemplatesOf(game), MONEY);
}

GameProgress PupilProfile::GetTotalGameTargetExperienceBySubject(const GameKey& game,
                                                                 const StudySubjectPayload* subject,
                                                                 bool forCurrentPeriodOnly) const
{
    // Without a subject the filter stays empty, and experience rewards count whether or not they
    // name a subject.
    RewardFilter counts;
    if (subject) {
        counts = [ids = IdsWithChildren(*subject, forCurrentPeriodOnly)](const RewardPayload& reward) {
            return reward.UserdataHasKey(SUBJECT_ID) &&
                   std::ranges::count(ids, ParseNumber<int>(reward.Item(SUBJECT_ID))) > 0;
        };
    }
    GameProgress progress;
    for (const auto& task : TemplatesOf(game)) {
        const auto experience = static_cast<int>(SumRewards(*task, EXPERIENCE, counts));
        // A done task earns its experience once, however often it was done. With a task of 10 done
        // three times and one of 5 never done, 10 of 15 is earned.
        progress += {TimesDone(task->UUID()) > 0 ? experience : 0, experience};
        progress.isHard &= IsOncePerUser(*task);
    }
    return progress;
}

std::vector<int> PupilProfile::IdsWithChildren(const StudySubjectPayload& subject, bool forCurrentPeriodOnly) const
{
    std::vector<int> ids{subject.Id()};
    const auto children = subject.Children();
    // Leaving here spares a childless subject the curriculum and the current period, which may
    // take a walk through all its nodes.
    if (children.empty())
        return ids;
    const auto curriculum = forCurrentPeriodOnly ? Curriculum() : nullptr;
    const int period = forCurrentPeriodOnly ? CurrentPeriod() : 0;
    const auto isTaughtNow = [&](int id) {
        const auto node = curriculum->Item(id);
        return node && node->Item(period);
    };
    for (const auto& child : children) {
        // The flag is tested first because the curriculum is null without it. The subject's own id
        // is listed even if it is not taught now, and only direct children are considered.
        if (!forCurrentPeriodOnly || isTaughtNow(child->Id()))
            ids.push_back(child->Id());
    }
    return ids;
}

std::int64_t PupilProfile::GetTotalGameMoney(const GameKey& game) const
{
    CheckDisposed();
    // Comes before TemplatesOf, so a signed-out user gets 0 even for a game that the catalogue
    // lacks, where TemplatesOf would throw.
    if (!Auth::Instance().IsLoggedIn())
        return 0;
    std::int64_t total = 0;
    for (const auto& task : TemplatesOf(game)) {
        // Unlike experience, money counts for each time the task was done: a reward of 20 done
        // three times adds 60.
        if (const int times = TimesDone(task->UUID()); times > 0)
            total += times * SumRewards(*task, MONEY);
    }
    return total;
}

} // namespace orbisk::qel3
