#pragma once

#include "connection/events/event_data.h"
#include "connection/events/event_keys.h"
#include "connection/events/serialized.h"
#include "core/base/uuid_containable.h"
#include "core/values/statuses.h"

namespace orbisk {
class DateTime;
}

namespace orbisk::qel3 {

class MetaPayloadBase;
enum class VoteType : int;

/// Builds the events that the framework knows, each call with a new uid. A bad argument throws InvalidOperationError.
/// The forms that have to look into a higher tier's data are in that tier: `duty_events.h` and `player_events.h`.
namespace EventsDatabase {

// The session and the account
EventData GeneralLogin();
EventData GeneralLogout();
EventData GetGeneralChangeConfig(std::shared_ptr<const IJsonWritable> config);
EventData GetGeneralChangeAvatar(const std::string& fileUUID);
EventData GetGeneralChangeCredentials(const Serialized& privateCredentials, const Serialized& publicCredentials);
EventData GetGeneralChangeForeignPassword(const std::string& targetUser, const std::string& password);

// Rewards, items and goods
EventData GetGeneralGetRewardEventData(int id);
EventData GetGeneralViewOwnReward(int id);
EventData GeneralViewItem(const std::string& itemUUID, bool wasViewed);
EventData GetGeneralBuy(const std::string& goodsUUID, int count);
EventData GetTournamentBuy(const std::string& tournamentUUID);
EventData GetGeneralCreateContentAssociatedGoods(const std::string& contentUUID, const Serialized& price);

// Messages, comments and votes
EventData GetGeneralMessageWasRead(const std::string& messageUUID);
EventData GetGeneralMessageWasRead(const IUUIDContainable& message);
EventData GetGeneralCommentAdd(const std::string& objectUUID, const std::string& text, const Json& userInfo = {});
EventData GetGeneralCommentRemove(const std::string& commentUUID);
EventData GetGeneralCommentEdit(const std::string& commentUUID, const std::string& text);
EventData GetGeneralVote(const std::string& uuid, VoteType vote);

// Questions, tickets and lessons
EventData GetGeneralAddQuestion(const MetaPayloadBase& question);
EventData GetGeneralEditQuestion(const Serialized& question, const std::string& uuid);
template <std::derived_from<IUUIDContainable> QuestionContainer>
EventData GetGeneralEditQuestion(const QuestionContainer& question)
{
    return GetGeneralEditQuestion(question.Payload(), question.UUID());
}
EventData GetGeneralRemoveQuestion(const std::string& uuid);
EventData GetGeneralRemoveQuestion(const IUUIDContainable& question);
EventData GetGeneralMakeTicket(const Serialized& ticket, const std::string& schoolUUID = {});
EventData GetGeneralChangeTicketStatus(const std::string& ticketUUID, TicketStatusType targetStatus);
EventData GetGeneralLessonQuizPassed(const std::string& lessonUUID, int progress);

// Schools and duties
EventData GetGeneralAddSchool(const std::string& adminUsername);
EventData GetGeneralRemoveSchool(const std::string& adminUsername);
EventData GetGeneralPatchSchool(std::shared_ptr<const IJsonWritable> school);
EventData GetGeneralAssignDutyToMe(std::shared_ptr<const IJsonWritable> dutyRequest);
/// `expDate` is when the granted duty expires. An `Unknown` resolution is logged as an error, and still sent.
EventData GetGeneralResolveDutyRequest(const std::string& message, DutyRequestStatusType resolution, int expDate,
                                       const std::string& requestUUID);
EventData GetGeneralResolveDutyRequest(const std::string& message, DutyRequestStatusType resolution,
                                       const DateTime& expDate, const std::string& requestUUID);

} // namespace EventsDatabase
} // namespace orbisk::qel3
