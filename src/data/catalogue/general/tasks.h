#pragma once

#include "core/base/indexator.h"
#include "data/catalogue/general/search_item.h"
#include "platform/collections/ordered_map.h"

namespace orbisk::qel3 {

class TaskContainer;

/// The task templates that are not sub-tasks. They have no cache: its operations throw NotImplementedError.
class ITasks : public virtual IDownloadable<ITasks>, public virtual ICachable {
public:
    using TaskPtr = std::shared_ptr<TaskContainer>;

    virtual TaskPtr Item(const std::string& uuid) const = 0;
    virtual bool Contains(const std::string& uuid) const = 0;
    virtual Indexator<TaskPtr> All() const = 0;
    virtual int Count() const = 0;
};

/// Every task template of the server. It is ready once each has its sub-tasks and rewards, and fails if one fails.
class Tasks : public SearchItem<ITasks>, public virtual ITasks {
public:
    /// Throws KeyNotFoundError.
    TaskPtr Item(const std::string& uuid) const override { return Checked(m_rootTasks).at(uuid); }
    bool Contains(const std::string& uuid) const override { return Checked(m_rootTasks).contains(uuid); }
    Indexator<TaskPtr> All() const override { return Checked(m_rootTasks).Values(); }
    int Count() const override { return static_cast<int>(Checked(m_rootTasks).size()); }

protected:
    void DoLoad() override;
    void AddResult(const Json& envelope) override;
    void FinishLoading() override;
    void OnDispose() override;

private:
    OrderedMap<std::string, TaskPtr> m_rootTasks;
    OrderedMap<std::string, TaskPtr> m_subtasks;
};

class TasksCachable : public Tasks {};

class TasksDebuggingWrapper : public TasksCachable {
public:
    /// An unknown uuid is logged as an error, and gives null.
    TaskPtr Item(const std::string& uuid) const override;
};

} // namespace orbisk::qel3
