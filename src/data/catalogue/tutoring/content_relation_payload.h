#pragma once

#include "core/base/indexator.h"
#include "core/containers/container_type.h"
#include "core/loading/downloadable_json_object.h"
#include "core/values/statuses.h"
#include "data/catalogue/tutoring/first_version_object.h"

namespace orbisk::qel3 {

/// The experience that one task of a piece of content awards.
class ExperienceAmount : public FirstVersionObject {
public:
    static constexpr char TASK_KEY[] = "uuid";
    static constexpr char SUBJECT_ID_KEY[] = "subject_id";
    static constexpr char VALUE_KEY[] = "value";

    const std::string& TaskUUID() const { return Checked(m_taskUUID); }
    int SubjectID() const { return Checked(m_subjectID); }
    int Value() const { return Checked(m_value); }

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_taskUUID;
    int m_subjectID = 0;
    int m_value = 0;
};

/// How the signed-in user stands with one piece of content: `Make<ContentRelationPayload>(contentUuid)`.
/// Content that the user has no relation with loads as locked and not viewed. A sign-out resets it to that.
class ContentRelationPayload : public QEL3DownloadableJsonObject<ContentRelationPayload> {
public:
    static constexpr char UNLOCKED_KEY[] = "unlocked";
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char UUID_KEY[] = "uuid";
    static constexpr char VIEW_STATUS_KEY[] = "view_status";
    static constexpr char EXPERIENCE_REWARDS_KEY[] = "experience_rewards";
    static constexpr char ENDPOINT_FIND_UUID_FIELD[] = "payload__value__uuid";
    static constexpr char CONTAINER_PAYLOAD_VALUE_FIELD[] = "value";

    explicit ContentRelationPayload(std::string contentUuid = {});

    int SerializatorVersion() const override { return 0; }
    void DeserializeVersion(const Json& json, int version) override;

    const std::string& UUID() const { return Checked(m_uuid); }
    /// Ignored while it is loading or ready.
    void SetUUID(std::string uuid);
    bool IsUnlocked() const { return Checked(m_isUnlocked); }
    /// The kind of the content.
    ContainerType Type() const { return Checked(m_type); }
    ViewStatusType ViewStatus() const { return Checked(m_viewStatus); }
    Indexator<ExperienceAmount> ExperienceRewards() const { return Checked(m_experienceRewards); }

protected:
    void DoLoad() override;
    void OnDispose() override;

private:
    void MapFields(const JsonFields& fields) override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void DoLogout();

    bool m_isUnlocked = false;
    ContainerType m_type = ContainerType::Undefined;
    std::string m_uuid;
    ViewStatusType m_viewStatus = ViewStatusType::NotViewed;
    std::vector<ExperienceAmount> m_experienceRewards;
};

} // namespace orbisk::qel3
