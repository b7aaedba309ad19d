#pragma once

#include "core/service/constants.h"
#include "data/economy/tasks/task_description.h"

namespace orbisk::qel3 {

class TaskInstanceContainer;

/// The copy of a template that the service assigned to one user, with that user's progress. Create it with `Make`.
class TaskInstancePayload : public TaskDescription<TaskInstancePayload, TaskInstanceContainer> {
public:
    static constexpr char COUNT_KEY[] = "count";
    static constexpr char STATUS_KEY[] = "status";
    static constexpr char TEMPLATE_KEY[] = "template";
    static constexpr char TEMPLATE_OWNER_LOGIN_KEY[] = "template_owner";

    int SerializatorVersion() const override { return 1; }

    const std::string& CheckScriptUUID() const { return Checked(m_checkUUID); }
    int Count() const { return Checked(m_count); }
    const std::string& StatusString() const { return Checked(m_status); }
    const std::vector<std::string>& ConstraintStrings() const { return Checked(m_constraints); }
    const std::string& TemplateUUID() const { return Checked(m_templateUUID); }
    /// The technical name of the application whose task this is, or the service's own account.
    const std::string& TemplateOwnerLogin() const { return Checked(m_templateOwnerLogin); }

    void SetCheckScriptUUID(std::string uuid) { m_checkUUID = std::move(uuid); }
    void SetCount(int count) { m_count = count; }
    void SetStatusString(std::string status) { m_status = std::move(status); }
    void SetConstraintStrings(std::vector<std::string> constraints) { m_constraints = std::move(constraints); }
    void SetTemplateUUID(std::string uuid) { m_templateUUID = std::move(uuid); }
    void SetTemplateOwnerLogin(std::string login) { m_templateOwnerLogin = std::move(login); }

    TaskStatus Status() const;
    TaskConstraint Constraint() const;
    /// The count over the capacity, not clamped; 0 for a task without a capacity.
    float TaskProgress01() const;

    /// What has been loaded so far.
    std::vector<std::shared_ptr<TaskInstanceContainer>> Subtasks() const { return LoadedSubtasks(); }
    std::vector<RewardContainer::Ptr> Rewards() const { return LoadedRewards(); }

    /// Throws NotImplementedError: only the server writes instances.
    Json Serialize() const override;

private:
    void MapFields(const JsonFields& fields) override;
    void ReadRewardsUUIDs(const Json& uuids);

    int m_count = 0;
    std::string m_status;
    std::vector<std::string> m_constraints;
    std::string m_templateUUID;
    std::string m_templateOwnerLogin = Constants::SPECIAL_USERNAME;
};

} // namespace orbisk::qel3
