/*
 * Builds the event data for a duty request. Values taken from an existing duty go to the overload
 * with single values, which fills a DutyRequestPayload and passes it to the overload that takes
 * one.
 */
#include "data/schools/duty_events.h"

#include "data/schools/duty_request_payload.h"

namespace orbisk::qel3::EventsDatabase {

EventData GetGeneralAssignDutyToMe(std::string schoolUUID, std::string groupUUID, bool noGroup, int subjectID,
                                   std::string prevDutyUUID, DutyLevel targetLevel, std::string message)
{
    const auto request = Make<DutyRequestPayload>();
    request->SetSchoolUUID(std::move(schoolUUID));
    request->SetGroupUUID(std::move(groupUUID));
    request->SetNoGroup(noGroup);
    request->SetStudySubjectID(subjectID);
    request->SetPrevDutyUUID(std::move(prevDutyUUID));
    request->SetTargetLevel(targetLevel);
    request->InitHistory(std::move(message));
    return GetGeneralAssignDutyToMe(request);
}

EventData GetGeneralAssignDutyToMe(const JsonContainer<DutyPayload>& currentDuty, DutyLevel targetLevel,
                                   std::string message)
{
    const DutyPayload& duty = *currentDuty.Payload();
    // The current duty's own UUID goes in as `prevDutyUUID`, so the request names the duty it
    // follows. School, group and subject stay the same; the target level and message come from the
    // caller.
    return GetGeneralAssignDutyToMe(duty.SchoolUUID(), duty.GroupUUID(), duty.NoGroup(), duty.StudySubjectID(),
                                    currentDuty.UUID(), targetLevel, std::move(message));
}

} // namespace orbisk::qel3::EventsDatabase
