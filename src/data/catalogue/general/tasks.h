#pragma once

#include "core/base/indexator.h"
#include "data/catalogue/general/search_item.h"

#include <unordered_map>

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

    /// How many templates at the head of `All()` have their sub-tasks and rewards. While a load runs, the list grows
    /// page by page and these with it; once the list is ready, it is every one.
    virtual int CompleteCount() const = 0;
    /// Those of the complete ones from `first` on, in the list's order.
    virtual Indexator<TaskPtr> Completed(int first) const = 0;
    /// While a load runs, raised each time `CompleteCount()` has grown.
    Event<> OnMoreComplete;
};

/// Every task template of the server. It is ready once each has its sub-tasks and rewards, and fails if one fails;
/// meanwhile those at the head of the list that have theirs can be shown. A template starts to load its own as it
/// enters the templates' cache, so the pages of the search and their sub-tasks and rewards come side by side.
class Tasks : public SearchItem<ITasks>, public virtual ITasks {
public:
    /// Throws KeyNotFoundError.
    TaskPtr Item(const std::string& uuid) const override;
    bool Contains(const std::string& uuid) const override { return Checked(m_places).contains(uuid); }
    Indexator<TaskPtr> All() const override { return Checked(m_inOrder); }
    int Count() const override { return static_cast<int>(Checked(m_inOrder).size()); }
    int CompleteCount() const override { return static_cast<int>(Checked(m_complete)); }
    Indexator<TaskPtr> Completed(int first) const override;

protected:
    void DoLoad() override;
    void AddResult(const Json& envelope) override;
    void FinishLoading() override;
    void OnDispose() override;

private:
    /// Waits for the sub-tasks and rewards of the template at this place in the list.
    void Await(std::size_t at);
    /// Moves the count of complete ones on, and ends the load once every page has come and every template with them.
    void CountComplete();

    /// The templates in the order they first came, and whether each has its sub-tasks and rewards in this load. A
    /// sub-task is not listed, nor held here: its template holds it, and the templates' cache.
    std::vector<TaskPtr> m_inOrder;
    /// Where each template stands in `m_inOrder`, by its uuid. At a large school the list holds tens of thousands, so
    /// each has one index entry and one copy of its uuid.
    std::unordered_map<std::string, std::size_t> m_places;
    std::vector<bool> m_isComplete;
    std::size_t m_complete = 0;
    bool m_isEveryPageRead = false;
};

class TasksCachable : public Tasks {};

class TasksDebuggingWrapper : public TasksCachable {
public:
    /// An unknown uuid is logged as an error, and gives null.
    TaskPtr Item(const std::string& uuid) const override;
};

} // namespace orbisk::qel3
