/*
 * Defines a task's status and its combinable constraints, with the operations that join and test
 * constraint bits.
 */
#pragma once

#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

enum class TaskStatus : int { Undefined = 0, Failed = 1, Success = 2, Active = 3, Inactive = 4 };
ORBISK_ENUM_NAMES(TaskStatus, Undefined, Failed, Success, Active, Inactive);

/// Bit flags; `TaskConstraint{}` is the empty set.
enum class TaskConstraint : int { OncePerUser = 1, IsLocal = 2, Timed = 4, Subtask = 8 };
ORBISK_ENUM_NAMES(TaskConstraint, OncePerUser, IsLocal, Timed, Subtask);

constexpr TaskConstraint operator|(TaskConstraint left, TaskConstraint right)
{
    return static_cast<TaskConstraint>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasFlag(TaskConstraint flags, TaskConstraint flag)
{
    // Adding a flag that is already there changes nothing: 6 | 2 is 6, but 6 | 1 is 7. The empty
    // set therefore counts as contained in any flags.
    return (flags | flag) == flags;
}

} // namespace orbisk::qel3
