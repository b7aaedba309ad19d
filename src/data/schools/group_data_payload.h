#pragma once

#include "core/json/qel3_json_object.h"

#include <limits>

namespace orbisk::qel3 {

class CurriculumInfo;

/// A group of pupils in a school. Version 0 names no school or curriculum; version 1 need not list the pupils.
class GroupDataPayload : public QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 1; }

    /// Their user names.
    const std::vector<std::string>& Pupils() const { return Checked(m_pupils); }
    const std::string& Name() const { return Checked(m_groupName); }
    /// The curriculum period that the group is in.
    int PeriodNumber() const { return Checked(m_periodNumber); }
    const std::string& SchoolUUID() const { return Checked(m_schoolUUID); }
    const std::string& CurriculumUUID() const { return Checked(m_curriculumUUID); }
    /// Throws NotImplementedError: a pupil follows the curriculum of the school.
    std::shared_ptr<CurriculumInfo> Curriculum() const;

    void SetName(std::string value) { Checked(m_groupName) = std::move(value); }
    void SetSchoolUUID(std::string value) { Checked(m_schoolUUID) = std::move(value); }

private:
    void MapFields(const JsonFields& fields) override;

    std::vector<std::string> m_pupils;
    std::string m_groupName;
    int m_periodNumber = std::numeric_limits<int>::min();
    std::string m_schoolUUID;
    std::string m_curriculumUUID;
};

} // namespace orbisk::qel3
