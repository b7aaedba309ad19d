#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

// `task` is the uuid of one of the user's instances, or of a template for their latest instance of it.
// An instance is always announced before the table that lists it, or a client would reload the table from its cache.

/// Makes an active instance of a template and of each of its sub-tasks. Returns the instance's uuid.
std::string AssignTask(School& school, const std::string& login, const std::string& templateUuid);
/// Completes the next open sub-task, or raises the count. The last step completes the task.
void AdvanceTask(School& school, const std::string& login, const std::string& task);
/// Moves the task to the done ones and grants its rewards. Refuses one that is complete.
void CompleteTask(School& school, const std::string& login, const std::string& task);
void SetTaskStatus(School& school, const std::string& login, const std::string& task, const std::string& status);

} // namespace orbisk::school
