#pragma once

#include "core/loading/downloadable_json_object.h"
#include "core/service/task_flags.h"
#include "core/values/localized_string.h"
#include "data/economy/rewards/reward_container.h"

namespace orbisk::qel3 {

/// What a task template and a task instance have in common. `Self` is the payload class, `Container` its container.
///
/// A load fetches the subtasks and then the rewards, through the shared caches, and so ends inside `Load` if all are
/// cached. It does not wait for what the subtasks refer to. The loaded lists keep the order of the uuids, whatever
/// order the answers come in, since a later reward of a kind stands over an earlier one; after a failure they keep what
/// did arrive, still in that order.
template <class Self, class Container>
class TaskDescription : public QEL3DownloadableJsonObject<Self> {
public:
    static constexpr char REWARDS_KEY[] = "rewards";
    static constexpr char SUBTASKS_KEY[] = "subtasks";
    static constexpr char NAME_KEY[] = "name";
    static constexpr char DESCRIPTION_KEY[] = "description";
    static constexpr char ICON_NAME_KEY[] = "icon_name";
    static constexpr char HIDDEN_KEY[] = "hidden";
    static constexpr char CHECK_SCRIPT_KEY[] = "check";
    static constexpr char CAPACITY_KEY[] = "capacity";
    static constexpr char CONSTRAINTS_KEY[] = "constraints";

    const std::vector<std::string>& RewardsUUIDs() const { return this->Checked(m_rewardsUUIDs); }
    const std::vector<std::string>& SubtasksUUIDs() const { return this->Checked(m_subtasksUUIDs); }
    const LocalizedString& Name() const { return this->Checked(m_name); }
    const LocalizedString& Description() const { return this->Checked(m_description); }
    const std::string& IconName() const { return this->Checked(m_iconName); }
    bool IsHidden() const { return this->Checked(m_isHidden); }
    /// The count at which the task is done.
    int Capacity() const { return this->Checked(m_capacity); }

    void SetRewardsUUIDs(std::vector<std::string> uuids) { this->Checked(m_rewardsUUIDs) = std::move(uuids); }
    void SetSubtasksUUIDs(std::vector<std::string> uuids) { this->Checked(m_subtasksUUIDs) = std::move(uuids); }
    void SetName(LocalizedString name) { this->Checked(m_name) = std::move(name); }
    void SetDescription(LocalizedString description) { this->Checked(m_description) = std::move(description); }
    void SetIconName(std::string name) { this->Checked(m_iconName) = std::move(name); }
    void SetIsHidden(bool hidden) { this->Checked(m_isHidden) = hidden; }
    void SetCapacity(int capacity) { this->Checked(m_capacity) = capacity; }

protected:
    /// The rows that follow the rewards in both forms.
    void MapDescription(const JsonFields& fields);

    std::vector<std::shared_ptr<Container>> LoadedSubtasks() const;
    std::vector<RewardContainer::Ptr> LoadedRewards() const;
    void ForgetLoaded();

    void DoLoad() override;

    std::vector<std::string> m_rewardsUUIDs;
    std::string m_checkUUID;
    int m_capacity = 1;

private:
    struct SubtaskLink {
        std::weak_ptr<Container> task;
        /// Null if the subtask leads back to this task: the server's lists can be cyclic, and ownership must not be.
        std::shared_ptr<Container> owned;
        bool arrived = false;
    };

    template <class Item>
    void Fetch(std::vector<std::string> uuids, void (TaskDescription::*add)(size_t, const std::shared_ptr<Item>&));
    void AddSubtask(size_t slot, const std::shared_ptr<Container>& subtask);
    void LoadRewards();
    void AddReward(size_t slot, const RewardContainer::Ptr& reward);
    bool IsOwnedBy(const Container& task) const;

    std::vector<std::string> m_subtasksUUIDs;
    LocalizedString m_name;
    LocalizedString m_description;
    std::string m_iconName;
    bool m_isHidden = false;
    /// One slot for each uuid, empty until its answer comes.
    std::vector<SubtaskLink> m_subtasks;
    std::vector<RewardContainer::Ptr> m_rewards;
    size_t m_arrived = 0;
};

} // namespace orbisk::qel3
