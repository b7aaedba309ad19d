#pragma once

#include "core/base/indexator.h"
#include "core/json/qel3_json_object.h"
#include "core/values/statuses.h"
#include "platform/time/date_time.h"

namespace orbisk::qel3 {

/// A user's request for a membership in a school, and what has become of it. An absent text is an empty one.
class DutyRequestPayload : public QEL3JsonObject {
public:
    using StatusType = DutyRequestStatusType;

    /// One step in the life of a request. Steps are ordered by their dates alone.
    class HistoryItem {
    public:
        HistoryItem() = default;
        HistoryItem(StatusType status, int unixSeconds, std::string author, std::string message);
        HistoryItem(StatusType status, const DateTime& date, std::string author, std::string message);

        StatusType Status() const { return m_status; }
        /// In UTC.
        DateTime Date() const;
        const std::string& Author() const { return m_author; }
        const std::string& Message() const { return m_message; }

        Json Serialize() const;
        std::string ToJson() const { return WriteJson(Serialize()); }
        /// Another version than 0 is reported as a coded exception, and nothing is read.
        void Deserialize(const Json& json);

        std::weak_ordering operator<=>(const HistoryItem& other) const { return m_date <=> other.m_date; }

    private:
        /// The members, for reading and for writing; when writing, it changes nothing.
        void MapFields(const JsonFields& fields);

        StatusType m_status = StatusType::Unknown;
        int m_date = 0;
        std::string m_author;
        std::string m_message;
    };

    int SerializatorVersion() const override { return 0; }
    void DeserializeVersion(const Json& json, int version) override;

    const std::string& Username() const { return Checked(m_username); }
    const std::string& SchoolUUID() const { return Checked(m_schoolUUID); }
    const std::string& SchoolName() const { return Checked(m_schoolName); }
    /// None if `NoGroup()`.
    std::optional<std::string> GroupUUID() const;
    const std::string& GroupName() const { return Checked(m_groupName); }
    bool NoGroup() const { return Checked(m_noGroup); }
    int StudySubjectID() const { return Checked(m_studySubjectID); }
    DutyLevel TargetLevel() const { return Checked(m_targetLevel); }
    const std::string& DutyString() const { return Checked(m_dutyString); }
    /// The duty that this request replaces.
    const std::string& PrevDutyUUID() const { return Checked(m_prevDutyUUID); }
    StatusType Status() const { return Checked(m_status); }
    /// The oldest step first. The stored steps are put in that order too, so that the payload is written back so.
    Indexator<HistoryItem> History() const;

    void SetUsername(std::string value) { Checked(m_username) = std::move(value); }
    void SetSchoolUUID(std::string value) { Checked(m_schoolUUID) = std::move(value); }
    void SetSchoolName(std::string value) { Checked(m_schoolName) = std::move(value); }
    /// Also sets `NoGroup` to whether it is empty.
    void SetGroupUUID(std::string value);
    void SetGroupName(std::string value) { Checked(m_groupName) = std::move(value); }
    /// True also drops the group's uuid.
    void SetNoGroup(bool value);
    void SetStudySubjectID(int value) { Checked(m_studySubjectID) = value; }
    void SetTargetLevel(DutyLevel value) { Checked(m_targetLevel) = value; }
    void SetDutyString(std::string value) { Checked(m_dutyString) = std::move(value); }
    void SetPrevDutyUUID(std::string value) { Checked(m_prevDutyUUID) = std::move(value); }

    /// Makes a new request active, with one step by the signed-in user at the server's time.
    /// Throws NotImplementedError for a request that was read from JSON.
    void InitHistory(std::string message);

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_username;
    std::string m_schoolUUID;
    std::string m_groupUUID;
    std::string m_schoolName;
    std::string m_groupName;
    std::string m_dutyString = "Pupil";
    bool m_noGroup = false;
    int m_studySubjectID = 0;
    DutyLevel m_targetLevel = DutyLevel::Guest;
    std::string m_prevDutyUUID;
    /// Reading the history orders it.
    mutable std::vector<HistoryItem> m_history;
    StatusType m_status = StatusType::Unknown;
};

} // namespace orbisk::qel3
