#pragma once

#include "data/catalogue/curriculum/curriculum_node_interface.h"
#include "data/economy/tasks/task_description.h"

namespace orbisk::qel3 {

class TaskContainer;

/// A task template: what is to be done and what it gives, for nobody in particular. Create it with `Make`.
class TaskPayload : public TaskDescription<TaskPayload, TaskContainer>, public virtual ICurriculumNode {
public:
    static constexpr char CONSTRUCTOR_KEY[] = "constructor";

    int SerializatorVersion() const override { return 0; }

    const std::string& CheckUUID() const { return Checked(m_checkUUID); }
    const std::string& ConstructorUUID() const { return Checked(m_constructorUUID); }
    TaskConstraint Constraints() const { return Checked(m_constraints); }

    void SetCheckUUID(std::string uuid) { Checked(m_checkUUID) = std::move(uuid); }
    void SetConstructorUUID(std::string uuid) { Checked(m_constructorUUID) = std::move(uuid); }
    void SetConstraints(TaskConstraint constraints) { Checked(m_constraints) = constraints; }

    /// What has been loaded so far.
    std::vector<std::shared_ptr<TaskPayload>> Subtasks() const;
    std::vector<std::shared_ptr<RewardPayload>> Rewards() const;

    std::string NodeName() const override { return Name().Default(); }
    std::vector<std::shared_ptr<ICurriculumNode>> Children() const override;
    /// A curriculum ends at its tasks, whether or not they have subtasks.
    bool IsLeaf() const override { return true; }

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_constructorUUID;
    TaskConstraint m_constraints{};
};

} // namespace orbisk::qel3
