#pragma once

#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

/// One task instance that the user has completed.
class DoneTaskData : public QEL3JsonObject {
public:
    static constexpr char INSTANCE_KEY[] = "instance";
    static constexpr char TEMPLATE_KEY[] = "template";

    int SerializatorVersion() const override { return 2; }

    const std::string& InstanceUUID() const { return Checked(m_instanceUUID); }
    /// Empty in version 1. The instance itself always knows its template.
    const std::string& TemplateUUID() const { return Checked(m_templateUUID); }

    void SetInstanceUUID(std::string uuid) { m_instanceUUID = std::move(uuid); }
    void SetTemplateUUID(std::string uuid) { m_templateUUID = std::move(uuid); }

private:
    void MapFields(const JsonFields& fields) override
    {
        fields.Required(INSTANCE_KEY, m_instanceUUID);
        if (fields.Version() != 1)
            fields.Required(TEMPLATE_KEY, m_templateUUID);
    }

    std::string m_instanceUUID;
    std::string m_templateUUID;
};

/// The payload of "8004_done_tasks".
class DoneTasksTablePayload : public QEL3JsonObject {
public:
    static constexpr char CONTENT_KEY[] = "content";

    using Entries = std::vector<std::shared_ptr<DoneTaskData>>;

    int SerializatorVersion() const override { return 0; }

    const Entries& Tasks() const { return Checked(m_tasks); }

private:
    void MapFields(const JsonFields& fields) override { fields.Required(CONTENT_KEY, m_tasks); }

    Entries m_tasks;
};

} // namespace orbisk::qel3
