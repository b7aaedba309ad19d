#pragma once

#include "data/schools/school_tables.h"

#include <map>

namespace orbisk::qel3 {

class UserDutyRequestsData : public IDutyRequestsData {
public:
    /// Those of the signed-in user.
    UserDutyRequestsData();
    explicit UserDutyRequestsData(const std::string& username);

    std::shared_ptr<Pages> Item(DutyRequestStatusType status) const override;

private:
    std::map<DutyRequestStatusType, std::shared_ptr<Pages>> m_paginators;
};

} // namespace orbisk::qel3
