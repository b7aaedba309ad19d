#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

/// A membership of a school.
struct Duty {
    std::string school;
    std::string group; ///< Empty for none.
    int level = PUPIL_LEVEL;
    int subject = 0;
    std::string replaces;     ///< The uuid of an earlier duty of the user, if any.
    std::int64_t expires = 0; ///< In a year when left 0.
};

/// Replaces the user's duty in the same school and group, if there is one.
void GrantDuty(School& school, const std::string& login, const Duty& duty);

/// Files a request, and approves it at once if the school approves that level without asking. Returns its uuid.
std::string RequestDuty(School& school, const std::string& login, const Duty& duty, const std::string& message);

/// Its author may cancel an open request; a teacher of the school may approve or reject it.
void ResolveDutyRequest(School& school, const std::string& login, const Json& resolution);

/// Brings the user's index container in line with their credentials and duties.
void RebuildIndex(School& school, const std::string& login);

} // namespace orbisk::school
