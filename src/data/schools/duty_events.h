#pragma once

// The events of the catalogue that are made from a duty or a duty request.

#include "connection/events/events_database.h"
#include "data/schools/duty_payload.h"

namespace orbisk::qel3::EventsDatabase {

/// Asks for a membership in a school. `prevDutyUUID` names the duty that it is to replace, or is empty.
EventData GetGeneralAssignDutyToMe(std::string schoolUUID, std::string groupUUID, bool noGroup, int subjectID,
                                   std::string prevDutyUUID, DutyLevel targetLevel, std::string message);

/// Asks for another level in place of a duty that the user holds.
EventData GetGeneralAssignDutyToMe(const JsonContainer<DutyPayload>& currentDuty, DutyLevel targetLevel,
                                   std::string message);

} // namespace orbisk::qel3::EventsDatabase
