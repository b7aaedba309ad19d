#pragma once

#include "data/economy/tasks/assigned_tasks_table_payload.h"
#include "data/economy/tasks/done_tasks_table_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "profile/user_data/referring_table.h"

namespace orbisk::qel3 {

/// A list of task instances that can be searched by template at the cost of one lookup.
class TaskInstancesByTemplateKeeper {
public:
    using TaskPtr = TaskInstanceContainer::Ptr;

    const std::vector<TaskPtr>& Tasks() const { return m_tasks; }
    /// The first instance of that template, or null.
    TaskPtr Get(const std::string& templateUUID) const;
    /// Takes the place of the instance with the same uuid, or else goes to the end.
    void Put(const TaskPtr& task);

private:
    std::vector<TaskPtr> m_tasks;
    std::unordered_map<std::string, std::size_t> m_placeByUuid;
    std::unordered_map<std::string, std::size_t> m_placeByTemplate;
};

template <class PAYLOAD, const char* KEY>
class UserTasksTable : public ReferringTable<ITasksData, PAYLOAD, KEY, TaskInstanceContainer> {
public:
    using TaskPtr = ITasksData::TaskPtr;

    TaskPtr Item(const std::string& uuid) const override { return this->FindEntry(uuid); }
    std::vector<TaskPtr> All() const override { return this->Checked(m_listed).Tasks(); }
    int Count() const override { return static_cast<int>(this->Checked(m_listed).Tasks().size()); }

    TaskPtr GetInstanceByTemplate(const std::string& templateUUID) const override
    {
        return this->Checked(m_listed).Get(templateUUID);
    }

    TaskPtr GetInstanceByTemplate(const TaskContainer& taskTemplate) const override
    {
        return GetInstanceByTemplate(taskTemplate.UUID());
    }

protected:
    TaskInstancesByTemplateKeeper m_listed;

private:
    std::vector<std::string> EntryUuids() const override
    {
        const auto table = this->Value();
        std::vector<std::string> uuids;
        for (const auto& row : table->Tasks())
            uuids.push_back(row->InstanceUUID());
        return uuids;
    }
};

/// Lists the root tasks of the current table, and nothing while a reload waits for it.
class UserAssignedTasks : public UserTasksTable<AssignedTasksTablePayload, Constants::USER_PRIVATE_DATA_TASKS_KEY> {
public:
    std::vector<TaskPtr> RootTasks() const { return All(); }

    using UserTasksTable::Load;
    /// Does nothing while a load runs.
    void Load() override;

private:
    void OnEntryArrived(const TaskPtr& task) override;
    void ForgetEntries() override;
};

/// Lists every done task that it has seen, also one that the table no longer has.
class UserDoneTasks : public UserTasksTable<DoneTasksTablePayload, Constants::USER_PRIVATE_DATA_DONE_TASKS_KEY> {
public:
    std::vector<TaskPtr> Tasks() const { return All(); }

private:
    void OnEntryArrived(const TaskPtr& task) override { m_listed.Put(task); }
};

} // namespace orbisk::qel3
