#pragma once

#include "core/loading/load_cycle.h"
#include "core/values/localized_string.h"
#include "data/catalogue/curriculum/curriculum_node.h"
#include "platform/collections/ordered_map.h"

namespace orbisk::qel3 {

class TaskContainer;

/// A learning unit of one period. Its sub-items are the uuids of task templates, which loading it downloads.
class UnitInfo : public CurriculumNode<UnitInfo, std::string>, public Downloadable<UnitInfo> {
public:
    using TaskPtr = std::shared_ptr<TaskContainer>;

    const LocalizedString& Name() const { return Checked(m_name); }
    void SetName(LocalizedString name) { Checked(m_name) = std::move(name); }
    const LocalizedString& Description() const { return Checked(m_description); }
    void SetDescription(LocalizedString description) { Checked(m_description) = std::move(description); }

    /// How many the unit lists, loaded or not.
    int TasksCount() const { return static_cast<int>(SubItems().size()); }
    /// Those that are loaded, in the order of their arrival.
    const std::vector<TaskPtr>& Tasks() const { return Checked(m_tasks); }
    /// Null unless it is loaded.
    TaskPtr Item(const std::string& uuid) const;
    /// By its place in `Tasks`. Throws OutOfRangeError.
    TaskPtr Item(int index) const;
    /// The uuid under which the unit loaded this template.
    std::optional<std::string> Item(const TaskContainer& task) const;

    std::string NodeName() const override { return Name().Default(); }
    std::vector<std::shared_ptr<ICurriculumNode>> Children() const override;
    bool CanAddSubitem() const override { return false; }

    float Progress01() const override;
    /// Unlike a data item's, it ends the load with `OnLoadingFailed`.
    bool Abort() override;

protected:
    const char* GetSubobjectSerializerKey() const override { return "task_uids"; }
    void MapFields(const JsonFields& fields) override;
    void PrepareLoading() override;
    void DoLoad() override;
    /// A unit reports its progress once for each answer, and not when the figure changes.
    void OnLoadingProgressHandler(const Json*) override {}
    void OnDispose() override;

private:
    void DoOnTaskLoaded(const std::string& uuid, const HttpResponsePtr& response);

    LocalizedString m_name;
    LocalizedString m_description;
    std::vector<TaskPtr> m_tasks;
    OrderedMap<std::string, TaskPtr> m_tasksDictionary;
};

} // namespace orbisk::qel3
