#include "connection/events/general_params.h"

#include "connection/events/event_data.h"
#include "core/log/debugger.h"
#include "core/service/helper.h"
#include "platform/device/device_info.h"
#include "platform/errors.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3::general_params {

void WrittenParam::DeserializeVersion(const Json&, int)
{
    throw NotImplementedError(TypeName(typeid(*this)) + " cannot be read");
}

Json GeneralLoginParam::Serialize() const
{
    return JsonObject{{"sv", 0},
                      {"platform", Helper::GetPlatform(true)},
                      {"device", DeviceInfo::Instance().model},
                      {"device_id", Helper::GetDeviceUID()}};
}

ChangeCredentials::ChangeCredentials(const Serialized& privateCredentials, const Serialized& publicCredentials)
    : WrittenParam(JsonObject{{"sv", 0}, {"private", privateCredentials.json}, {"public", publicCredentials.json}})
{}

ChangeForeignPassword::ChangeForeignPassword(const std::string& targetUser, const std::string& password)
    : WrittenParam(JsonObject{{"sv", 0}, {"target_user", targetUser}, {"password", password}})
{}

GeneralViewOwnRewardParam::GeneralViewOwnRewardParam(int id) : SingleParam(0, "id", id)
{
    if (id < 0)
        throw InvalidOperationError(
            fmt::format(Debugging::X_00003_PARAMETER_CAN_NOT_BE_LESS_THAN__0_VALUE__1_PARAM, 0, "id"));
}

GeneralViewItemParam::GeneralViewItemParam(const std::string& itemUUID, bool wasViewed)
    : WrittenParam(JsonObject{{"sv", 0}, {"uuid", itemUUID}, {"viewed", wasViewed}})
{}

GeneralBuyParam::GeneralBuyParam(const std::string& goodsUUID, int count)
    : WrittenParam(JsonObject{{"sv", 0}, {"uuid", goodsUUID}, {"count", count}})
{}

TournamentBuyParam::TournamentBuyParam(const std::string& tournamentUUID)
    : WrittenParam(JsonObject{{"sv", 0}, {"tournament_uuid", tournamentUUID}})
{}

CreateContentAssociatedGoods::CreateContentAssociatedGoods(const std::string& contentUUID, const Serialized& price)
    : WrittenParam(JsonObject{{"sv", 0}, {"uuid", contentUUID}, {"price", price.json}})
{}

GeneralCommentAddParam::GeneralCommentAddParam(const std::string& objectUUID, const std::string& text,
                                               const Json& userInfo)
    : WrittenParam(JsonObject{{"text", text}, {"userinfo", userInfo}, {"object", objectUUID}, {"sv", 0}})
{}

GeneralCommentRemoveParam::GeneralCommentRemoveParam(const std::string& uuid)
    : WrittenParam(JsonObject{{"sv", 0}, {"uuid", RequireText(uuid, "uuid")}})
{}

GeneralCommentEditParam::GeneralCommentEditParam(const std::string& uuid, const std::string& text)
    : WrittenParam(
          JsonObject{{"sv", 0}, {"uuid", RequireText(uuid, "uuid")}, {"text", RequireText(text, "sourceText")}})
{}

GeneralVoteParam::GeneralVoteParam(const std::string& uuid, int vote)
    : WrittenParam(JsonObject{{"sv", 0}, {"uuid", uuid}, {"vote", vote}})
{}

GeneralEditQuestionParam::GeneralEditQuestionParam(const Serialized& question, const std::string& uuid)
    : WrittenParam(JsonObject{{"sv", 0}, {"uuid", uuid}, {"question", question.json}})
{}

GeneralRemoveQuestionParam::GeneralRemoveQuestionParam(const std::string& uuid)
    : WrittenParam(JsonObject{{"sv", 0}, {"uuid", uuid}})
{}

MakeTicket::MakeTicket(const Serialized& ticket, const std::string& schoolUUID)
    : WrittenParam(JsonObject{{"sv", 0}, {"content", ticket.json}, {"school", schoolUUID}})
{}

ChangeTicketStatus::ChangeTicketStatus(const std::string& ticketUUID, TicketStatusType targetStatus)
    : WrittenParam(JsonObject{{"uuid", ticketUUID}, {"target_status", static_cast<int>(targetStatus)}})
{}

LessonQuizPassed::LessonQuizPassed(const std::string& lessonUUID, int progress)
    : WrittenParam(JsonObject{{"sv", 0}, {"uuid", lessonUUID}, {"progress", progress}})
{}

GeneralResolveDutyRequestParam::GeneralResolveDutyRequestParam(const std::string& message,
                                                               DutyRequestStatusType resolution, int expDate,
                                                               const std::string& requestUUID)
    : WrittenParam(JsonObject{{"sv", 0},
                              {"message", message},
                              {"resolution", static_cast<int>(resolution)},
                              {"exp_date", expDate},
                              {"uuid", requestUUID}})
{
    if (resolution == DutyRequestStatusType::Unknown)
        Debugger::AutoLog(fmt::format(Debugging::E_QEL_00010_UNEXPECTED_PARAMETER_VALUE__0_PARAM, "resolution"));
}

GeneralUpdateVellacadTeacherSubjectsParam::GeneralUpdateVellacadTeacherSubjectsParam(
    const std::string& schoolUUID, const std::vector<int>& studySubjects)
    : WrittenParam(JsonObject{{"sv", 0}, {"school", schoolUUID}, {"study_subjects", ToJsonValue(studySubjects)}})
{}

} // namespace orbisk::qel3::general_params
