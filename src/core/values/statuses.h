#pragma once

// The enumerations of the higher tiers that Translations has fixed texts for. Their numbers travel on the wire.

#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

/// What a user is in a school.
enum class DutyLevel : int {
    Nobody = 0,
    Guest = 1,
    Pupil = 203,
    PupilDailyAdmin = 205,
    PupilSubadmin = 206,
    PupilAdmin = 210,
    Teacher = 401,
    GroupAdmin = 404,
    SchoolAdmin = 600,
    SchoolOwner = 804,
};
ORBISK_ENUM_NAMES(DutyLevel, Nobody, Guest, Pupil, PupilDailyAdmin, PupilSubadmin, PupilAdmin, Teacher, GroupAdmin,
                  SchoolAdmin, SchoolOwner);

enum class DutyRequestStatusType : int { Unknown = 0, Active = 1, Approved = 2, Rejected = 3, Canceled = 4 };
ORBISK_ENUM_NAMES(DutyRequestStatusType, Unknown, Active, Approved, Rejected, Canceled);

enum class TicketStatusType : int {
    Undefined = 0,
    Preparing = 100,
    Active = 200,
    Success = 300,
    Abandoned = 400,
    Failed = 500,
    Canceled = 600,
};
ORBISK_ENUM_NAMES(TicketStatusType, Undefined, Preparing, Active, Success, Abandoned, Failed, Canceled);

enum class ViewStatusType : int { NotViewed = 0, Viewed = 100 };
ORBISK_ENUM_NAMES(ViewStatusType, NotViewed, Viewed);

} // namespace orbisk::qel3
