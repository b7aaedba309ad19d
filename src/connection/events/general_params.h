#pragma once

#include "connection/events/serialized.h"
#include "core/json/qel3_json_object.h"
#include "core/values/statuses.h"

/// The parameters of the general events. A constructor throws InvalidOperationError for an argument it cannot send.
namespace orbisk::qel3::general_params {

/// A parameter that the client only ever writes; reading it throws NotImplementedError.
class WrittenParam : public QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 0; }
    Json Serialize() const override { return Checked(m_members); }
    void DeserializeVersion(const Json& json, int version) override;

protected:
    /// All of the members, because the server does not want "sv" in the same place in each.
    explicit WrittenParam(JsonObject members) : m_members(std::move(members)) {}

private:
    JsonObject m_members;
};

/// A parameter of one member, which can also be read back; of another version than its own, it reads nothing.
template <class T>
class SingleParam : public QEL3JsonObject {
public:
    int SerializatorVersion() const override { return m_version; }
    const T& Value() const { return Checked(m_value); }

protected:
    SingleParam(int version, const char* key, T value) : m_version(version), m_key(key), m_value(std::move(value)) {}

private:
    void MapFields(const JsonFields& fields) override { fields.Since(m_version).Required(m_key, m_value); }

    int m_version;
    const char* m_key;
    T m_value;
};

// The session and the account

/// Describes the device as it is when written.
struct GeneralLoginParam final : IJsonWritable {
    Json Serialize() const override;
};

struct ChangeCredentials final : WrittenParam {
    ChangeCredentials(const Serialized& privateCredentials, const Serialized& publicCredentials);
};

struct ChangeForeignPassword final : WrittenParam {
    explicit ChangeForeignPassword(const std::string& targetUser = {}, const std::string& password = {});
};

// Rewards, items and goods

struct GeneralGetRewardParam final : SingleParam<int> {
    explicit GeneralGetRewardParam(int id = 0) : SingleParam(1, "id", id) {}
};

struct GeneralViewOwnRewardParam final : SingleParam<int> {
    explicit GeneralViewOwnRewardParam(int id = 0);
};

struct GeneralViewItemParam final : WrittenParam {
    GeneralViewItemParam(const std::string& itemUUID, bool wasViewed);
};

struct GeneralBuyParam final : WrittenParam {
    GeneralBuyParam(const std::string& goodsUUID, int count);
};

struct TournamentBuyParam final : WrittenParam {
    explicit TournamentBuyParam(const std::string& tournamentUUID);
};

struct CreateContentAssociatedGoods final : WrittenParam {
    CreateContentAssociatedGoods(const std::string& contentUUID, const Serialized& price);
};

// Messages, comments and votes

struct GeneralMessageWasReadParam final : SingleParam<std::string> {
    explicit GeneralMessageWasReadParam(std::string uuid = {}) : SingleParam(0, "uuid", std::move(uuid)) {}
};

struct GeneralCommentAddParam final : WrittenParam {
    GeneralCommentAddParam(const std::string& objectUUID, const std::string& text, const Json& userInfo);
};

struct GeneralCommentRemoveParam final : WrittenParam {
    explicit GeneralCommentRemoveParam(const std::string& uuid);
};

struct GeneralCommentEditParam final : WrittenParam {
    GeneralCommentEditParam(const std::string& uuid, const std::string& text);
};

struct GeneralVoteParam final : WrittenParam {
    GeneralVoteParam(const std::string& uuid, int vote);
};

// Questions, tickets and lessons

struct GeneralEditQuestionParam final : WrittenParam {
    GeneralEditQuestionParam(const Serialized& question, const std::string& uuid);
};

struct GeneralRemoveQuestionParam final : WrittenParam {
    explicit GeneralRemoveQuestionParam(const std::string& uuid);
};

struct MakeTicket final : WrittenParam {
    MakeTicket(const Serialized& ticket, const std::string& schoolUUID);
};

struct ChangeTicketStatus final : WrittenParam {
    ChangeTicketStatus(const std::string& ticketUUID, TicketStatusType targetStatus);
};

struct LessonQuizPassed final : WrittenParam {
    LessonQuizPassed(const std::string& lessonUUID, int progress);
};

// Schools and duties

struct GeneralAddSchoolParam final : SingleParam<std::string> {
    explicit GeneralAddSchoolParam(std::string admin = {}) : SingleParam(0, "admin", std::move(admin)) {}
};

struct GeneralRemoveSchoolParam final : SingleParam<std::string> {
    explicit GeneralRemoveSchoolParam(std::string admin = {}) : SingleParam(0, "admin", std::move(admin)) {}
};

struct GeneralResolveDutyRequestParam final : WrittenParam {
    GeneralResolveDutyRequestParam(const std::string& message, DutyRequestStatusType resolution, int expDate,
                                   const std::string& requestUUID);
};

struct GeneralCreateVellacadTeacherProfileParam final : QEL3JsonObject {
    int SerializatorVersion() const override { return 0; }
    Json Serialize() const override { return VersionHeader(); }
};

struct GeneralUpdateVellacadTeacherSubjectsParam final : WrittenParam {
    GeneralUpdateVellacadTeacherSubjectsParam(const std::string& schoolUUID, const std::vector<int>& studySubjects);
};

} // namespace orbisk::qel3::general_params
