#pragma once

#include "core/containers/json_container.h"
#include "core/json/qel3_json_object.h"
#include "core/values/statuses.h"
#include "core/values/user_data.h"
#include "data/schools/group_data_payload.h"
#include "data/schools/school_data_payload.h"

namespace orbisk::qel3 {

/// A user's membership in a school. Only the server makes and changes one.
class DutyPayload : public QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 0; }

    const std::string& SchoolUUID() const { return Checked(m_schoolUUID); }
    /// May be empty, and may name a group even if `NoGroup()`.
    const std::string& GroupUUID() const { return Checked(m_groupUUID); }
    bool NoGroup() const { return Checked(m_noGroup); }
    int StudySubjectID() const { return Checked(m_subject); }
    DutyLevel Level() const { return Checked(m_level); }
    /// In UTC.
    DateTime ExpirationDate() const;
    const IUserData& Userdata() const { return Checked(m_userdata); }
    IUserData& Userdata() { return Checked(m_userdata); }

    /// From the signed-in user's associated schools; null while those lack it.
    std::shared_ptr<JsonContainer<SchoolDataPayload>> School() const;
    /// The same, and null if `NoGroup()`.
    std::shared_ptr<JsonContainer<GroupDataPayload>> Group() const;

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_schoolUUID;
    std::string m_groupUUID;
    bool m_noGroup = false;
    int m_subject = 0;
    DutyLevel m_level = DutyLevel::Guest;
    int m_expDate = 0;
    UserData m_userdata;
};

using DutyContainerPtr = std::shared_ptr<JsonContainer<DutyPayload>>;

} // namespace orbisk::qel3
