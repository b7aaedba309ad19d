#pragma once

#include "data/economy/read_only_payload.h"

#include <unordered_map>

namespace orbisk::qel3 {

/// One task instance that is assigned to the user.
class AssignedTaskData : public ReadOnlyPayload {
public:
    static constexpr char UUID_KEY[] = "uuid";
    static constexpr char TEMPLATE_KEY[] = "template";
    static constexpr char DEPTH_KEY[] = "depth";

    int SerializatorVersion() const override { return 2; }

    const std::string& InstanceUUID() const { return m_instanceUUID; }
    const std::string& UUID() const { return m_instanceUUID; }
    /// Empty in version 0.
    const std::string& TemplateUUID() const { return m_templateUUID; }
    /// 0 for a task that was assigned directly, and more for a subtask.
    int Depth() const { return m_depth; }

    void SetInstanceUUID(std::string uuid) { m_instanceUUID = std::move(uuid); }
    void SetUUID(std::string uuid) { SetInstanceUUID(std::move(uuid)); }
    void SetTemplateUUID(std::string uuid) { m_templateUUID = std::move(uuid); }
    void SetDepth(int depth) { m_depth = depth; }

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_instanceUUID;
    std::string m_templateUUID;
    int m_depth = 0;
};

/// A user's tasks, roots and subtasks alike: the payload of "8001_tasks".
class AssignedTasksTablePayload : public ReadOnlyPayload {
public:
    static constexpr char CONTENT_KEY[] = "content";

    using Entries = std::vector<std::shared_ptr<AssignedTaskData>>;

    int SerializatorVersion() const override { return 0; }

    const Entries& Tasks() const { return m_tasks; }
    void SetTasks(Entries tasks);

    /// Whether the first entry of that instance has depth 0; false if there is none.
    bool IsRoot(std::string_view uuid) const;

private:
    void MapFields(const JsonFields& fields) override;
    void IndexDepths();

    Entries m_tasks;
    /// The depth of each instance's first entry: every instance that arrives asks, and a large school's pupil has
    /// thousands.
    std::unordered_map<std::string, int> m_firstDepths;
};

} // namespace orbisk::qel3
