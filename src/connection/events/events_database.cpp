#include "connection/events/events_database.h"

#include "connection/events/general_params.h"
#include "connection/time/server_time.h"
#include "core/containers/meta_payload.h"

namespace orbisk::qel3::EventsDatabase {

using namespace general_params;

constexpr bool QUIET = true;

EventData GeneralLogin()
{
    return {GENERAL_LOGIN_EVENT_KEY, std::make_shared<GeneralLoginParam>()};
}

EventData GeneralLogout()
{
    return {GENERAL_LOGOUT_EVENT_KEY, "{}", QUIET};
}

EventData GetGeneralChangeConfig(std::shared_ptr<const IJsonWritable> config)
{
    return {GENERAL_CHANGE_CONFIG_EVENT_KEY, std::move(config), QUIET};
}

EventData GetGeneralChangeAvatar(const std::string& fileUUID)
{
    return {GENERAL_CHANGE_AVATAR_EVENT_KEY, WriteJson(ToJsonValue(std::vector{fileUUID})), QUIET};
}

EventData GetGeneralChangeCredentials(const Serialized& privateCredentials, const Serialized& publicCredentials)
{
    return {GENERAL_CHANGE_CREDENTIALS_EVENT_KEY,
            std::make_shared<ChangeCredentials>(privateCredentials, publicCredentials), QUIET};
}

EventData GetGeneralChangeForeignPassword(const std::string& targetUser, const std::string& password)
{
    return {GENERAL_CHANGE_FOREIGN_PASSWORD, std::make_shared<ChangeForeignPassword>(targetUser, password)};
}

EventData GetGeneralGetRewardEventData(int id)
{
    return {GENERAL_GET_REWARD_EVENT_KEY, std::make_shared<GeneralGetRewardParam>(id), QUIET};
}

EventData GetGeneralViewOwnReward(int id)
{
    return {GENERAL_VIEW_OWN_REWARD_EVENT_KEY, std::make_shared<GeneralViewOwnRewardParam>(id), QUIET};
}

EventData GeneralViewItem(const std::string& itemUUID, bool wasViewed)
{
    return {GENERAL_VIEW_ITEM_EVENT_KEY, std::make_shared<GeneralViewItemParam>(itemUUID, wasViewed), QUIET};
}

EventData GetGeneralBuy(const std::string& goodsUUID, int count)
{
    return {GENERAL_BUY_KEY, std::make_shared<GeneralBuyParam>(goodsUUID, count), QUIET};
}

EventData GetTournamentBuy(const std::string& tournamentUUID)
{
    return {GENERAL_BUY_KEY, std::make_shared<TournamentBuyParam>(tournamentUUID), QUIET};
}

EventData GetGeneralCreateContentAssociatedGoods(const std::string& contentUUID, const Serialized& price)
{
    return {GENERAL_CREATE_CONTENT_ASSOCIATED_GOODS,
            std::make_shared<CreateContentAssociatedGoods>(contentUUID, price)};
}

EventData GetGeneralMessageWasRead(const std::string& messageUUID)
{
    return {GENERAL_MESSAGE_WAS_READ_EVENT_KEY, std::make_shared<GeneralMessageWasReadParam>(messageUUID), QUIET};
}

EventData GetGeneralMessageWasRead(const IUUIDContainable& message)
{
    return GetGeneralMessageWasRead(message.UUID());
}

EventData GetGeneralCommentAdd(const std::string& objectUUID, const std::string& text, const Json& userInfo)
{
    return {GENERAL_COMMENT_ADD_EVENT_KEY, std::make_shared<GeneralCommentAddParam>(objectUUID, text, userInfo), QUIET};
}

EventData GetGeneralCommentRemove(const std::string& commentUUID)
{
    return {GENERAL_COMMENT_REMOVE_EVENT_KEY, std::make_shared<GeneralCommentRemoveParam>(commentUUID), QUIET};
}

EventData GetGeneralCommentEdit(const std::string& commentUUID, const std::string& text)
{
    return {GENERAL_COMMENT_EDIT_EVENT_KEY, std::make_shared<GeneralCommentEditParam>(commentUUID, text), QUIET};
}

EventData GetGeneralVote(const std::string& uuid, VoteType vote)
{
    return {GENERAL_VOTE_KEY, std::make_shared<GeneralVoteParam>(uuid, static_cast<int>(vote)), QUIET};
}

EventData GetGeneralAddQuestion(const MetaPayloadBase& question)
{
    return {GENERAL_ADD_QUESTION_KEY, question.ToJson(), QUIET};
}

EventData GetGeneralEditQuestion(const Serialized& question, const std::string& uuid)
{
    return {GENERAL_EDIT_QUESTION_KEY, std::make_shared<GeneralEditQuestionParam>(question, uuid), QUIET};
}

EventData GetGeneralRemoveQuestion(const std::string& uuid)
{
    return {GENERAL_REMOVE_QUESTION_KEY, std::make_shared<GeneralRemoveQuestionParam>(uuid), QUIET};
}

EventData GetGeneralRemoveQuestion(const IUUIDContainable& question)
{
    return GetGeneralRemoveQuestion(question.UUID());
}

EventData GetGeneralMakeTicket(const Serialized& ticket, const std::string& schoolUUID)
{
    return {GENERAL_MAKE_TICKET_KEY, std::make_shared<MakeTicket>(ticket, schoolUUID)};
}

EventData GetGeneralChangeTicketStatus(const std::string& ticketUUID, TicketStatusType targetStatus)
{
    return {GENERAL_CHANGE_TICKET_STATUS, std::make_shared<ChangeTicketStatus>(ticketUUID, targetStatus)};
}

EventData GetGeneralLessonQuizPassed(const std::string& lessonUUID, int progress)
{
    return {GENERAL_LESSON_QUIZ_PASSED, std::make_shared<LessonQuizPassed>(lessonUUID, progress)};
}

EventData GetGeneralAddSchool(const std::string& adminUsername)
{
    return {GENERAL_ADD_SCHOOL_EVENT_KEY, std::make_shared<GeneralAddSchoolParam>(adminUsername), QUIET};
}

EventData GetGeneralRemoveSchool(const std::string& adminUsername)
{
    return {GENERAL_REMOVE_SCHOOL_EVENT_KEY, std::make_shared<GeneralRemoveSchoolParam>(adminUsername), QUIET};
}

EventData GetGeneralPatchSchool(std::shared_ptr<const IJsonWritable> school)
{
    return {GENERAL_PATCH_SCHOOL_EVENT_KEY, std::move(school), QUIET};
}

EventData GetGeneralAssignDutyToMe(std::shared_ptr<const IJsonWritable> dutyRequest)
{
    return {GENERAL_ASSIGN_DUTY_TO_ME_EVENT_KEY, std::move(dutyRequest), QUIET};
}

EventData GetGeneralResolveDutyRequest(const std::string& message, DutyRequestStatusType resolution, int expDate,
                                       const std::string& requestUUID)
{
    return {GENERAL_RESOLVE_DUTY_REQUEST_EVENT_KEY,
            std::make_shared<GeneralResolveDutyRequestParam>(message, resolution, expDate, requestUUID), QUIET};
}

EventData GetGeneralResolveDutyRequest(const std::string& message, DutyRequestStatusType resolution,
                                       const DateTime& expDate, const std::string& requestUUID)
{
    return GetGeneralResolveDutyRequest(message, resolution, ServerTime::DateTimeToUnixTimeStamp(expDate), requestUUID);
}

} // namespace orbisk::qel3::EventsDatabase
