#include "data/economy/tasks/task_description.h"

#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"

namespace orbisk::qel3 {

template <class Self, class Container>
void TaskDescription<Self, Container>::MapDescription(const JsonFields& fields)
{
    fields.Required(SUBTASKS_KEY, m_subtasksUUIDs);
    fields.Required(NAME_KEY, m_name);
    fields.Required(DESCRIPTION_KEY, m_description);
    fields.Required(ICON_NAME_KEY, m_iconName);
    fields.Required(HIDDEN_KEY, m_isHidden);
    fields.Required(CHECK_SCRIPT_KEY, m_checkUUID);
}

template <class Self, class Container>
std::vector<std::shared_ptr<Container>> TaskDescription<Self, Container>::LoadedSubtasks() const
{
    std::vector<std::shared_ptr<Container>> subtasks;
    for (const SubtaskLink& link : this->Checked(m_subtasks)) {
        if (auto task = link.task.lock())
            subtasks.push_back(std::move(task));
    }
    return subtasks;
}

template <class Self, class Container>
std::vector<RewardContainer::Ptr> TaskDescription<Self, Container>::LoadedRewards() const
{
    std::vector<RewardContainer::Ptr> rewards;
    std::ranges::copy_if(this->Checked(m_rewards), std::back_inserter(rewards),
                         [](const RewardContainer::Ptr& reward) { return reward != nullptr; });
    return rewards;
}

template <class Self, class Container>
void TaskDescription<Self, Container>::ForgetLoaded()
{
    m_subtasks.clear();
    m_rewards.clear();
}

template <class Self, class Container>
void TaskDescription<Self, Container>::DoLoad()
{
    m_subtasks.assign(m_subtasksUUIDs.size(), {});
    m_rewards.clear();
    m_arrived = 0;
    if (m_subtasksUUIDs.empty())
        LoadRewards();
    else
        Fetch(m_subtasksUUIDs, &TaskDescription::AddSubtask);
}

template <class Self, class Container>
void TaskDescription<Self, Container>::AddSubtask(size_t slot, const std::shared_ptr<Container>& subtask)
{
    SubtaskLink& link = m_subtasks.at(slot);
    if (link.arrived)
        return;
    link = {subtask, IsOwnedBy(*subtask) ? nullptr : subtask, true};
    if (++m_arrived == m_subtasksUUIDs.size())
        LoadRewards();
}

template <class Self, class Container>
void TaskDescription<Self, Container>::LoadRewards()
{
    m_rewards.assign(m_rewardsUUIDs.size(), nullptr);
    m_arrived = 0;
    if (m_rewardsUUIDs.empty())
        this->SetIsReady(true);
    else
        Fetch(m_rewardsUUIDs, &TaskDescription::AddReward);
}

template <class Self, class Container>
void TaskDescription<Self, Container>::AddReward(size_t slot, const RewardContainer::Ptr& reward)
{
    RewardContainer::Ptr& held = m_rewards.at(slot);
    if (held)
        return;
    held = reward;
    if (++m_arrived == m_rewardsUUIDs.size())
        this->SetIsReady(true);
}

template <class Self, class Container>
template <class Item>
void TaskDescription<Self, Container>::Fetch(std::vector<std::string> uuids,
                                             void (TaskDescription::*add)(size_t, const std::shared_ptr<Item>&))
{
    // The caches answer whoever asked, also for a load that has been aborted or replaced since.
    const auto isCurrent = [this, generation = this->LoadGeneration()] {
        return !this->IsDisposed() && this->LoadGeneration() == generation;
    };
    const auto onFailed = [this, isCurrent] {
        if (isCurrent())
            this->SetIsReady(false);
    };

    for (size_t slot = 0; slot < uuids.size(); ++slot) {
        const auto onArrived = [this, isCurrent, add, slot](const std::shared_ptr<Item>& item) {
            if (isCurrent())
                (this->*add)(slot, item);
        };
        if (const auto cached = Item::GetFromCacheOnDownload(uuids[slot], {this, onArrived}, {this, onFailed}))
            onArrived(cached);
    }
}

template <class Self, class Container>
bool TaskDescription<Self, Container>::IsOwnedBy(const Container& task) const
{
    if (task.IsDisposed())
        return false;
    const TaskDescription& other = *task.Payload();
    return &other == this || std::ranges::any_of(other.m_subtasks, [this](const SubtaskLink& link) {
        return link.owned && IsOwnedBy(*link.owned);
    });
}

template class TaskDescription<TaskPayload, TaskContainer>;
template class TaskDescription<TaskInstancePayload, TaskInstanceContainer>;

} // namespace orbisk::qel3
