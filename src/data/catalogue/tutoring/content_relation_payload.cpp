/*
 * Loads the signed-in user's relation with one piece of content by searching the containers for
 * the owner, the content's uuid and the relation type. DoLoad sends the search and DoOnLoaded
 * reads the payload of a single match; both end the load through SetIsReady. A sign-out or a
 * broken session puts the fields back to their defaults but keeps the uuid, so that the object can
 * be loaded again. OnDispose takes back the subscriptions made in the constructor.
 */
#include "data/catalogue/tutoring/content_relation_payload.h"

#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "data/catalogue/general/search_item.h"
#include "platform/http/http_request.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

void ExperienceAmount::MapFields(const JsonFields& fields)
{
    fields.Required(TASK_KEY, m_taskUUID);
    fields.Required(SUBJECT_ID_KEY, m_subjectID);
    fields.Required(VALUE_KEY, m_value);
}

ContentRelationPayload::ContentRelationPayload(std::string contentUuid) : m_uuid(std::move(contentUuid))
{
    IAuth& auth = Auth::Instance();
    auth.OnLogout.Add(this, &ContentRelationPayload::DoLogout);
    auth.OnSessionBroke.Add(this, &ContentRelationPayload::DoLogout);
}

void ContentRelationPayload::SetUUID(std::string uuid)
{
    // The uuid goes into the search and comes back in the result, so a change midway would pair
    // one content's uuid with another's data.
    if (!IsLoading() && !IsReady())
        m_uuid = std::move(uuid);
}

void ContentRelationPayload::DeserializeVersion(const Json& json, int version)
{
    CheckDisposed();
    // This class has the downloadable base instead of FirstVersionObject, so it borrows the static
    // check, which throws before a field is touched.
    FirstVersionObject::RequireFirstVersion(version);
    QEL3DownloadableJsonObject::DeserializeVersion(json, version);
}

void ContentRelationPayload::MapFields(const JsonFields& fields)
{
    QEL3DownloadableJsonObject::MapFields(fields);
    fields.Required(UNLOCKED_KEY, m_isUnlocked);
    fields.Required(TYPE_KEY, m_type);
    fields.Required(UUID_KEY, m_uuid);
    fields.Required(VIEW_STATUS_KEY, m_viewStatus);
    fields.Required(EXPERIENCE_REWARDS_KEY, m_experienceRewards);
}

void ContentRelationPayload::DoLoad()
{
    const IAuth& auth = Auth::Instance();
    // Without a uuid or a user there is nothing to search for, so the load ends as not ready and
    // no request goes out.
    if (m_uuid.empty() || !auth.IsLoggedIn())
        return SetIsReady(false);
    Send(ContainerRequests::PaginatedFind({{Constants::FIND_PARAM_OWNER_USERNAME, auth.Username()},
                                           {ENDPOINT_FIND_UUID_FIELD, m_uuid},
                                           PayloadTypeField(ContainerType::UserContentRelation)}),
         {this, &ContentRelationPayload::DoOnLoaded});
}

void ContentRelationPayload::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsLoading())
        return;
    if (!IsSuccess(response))
        return SetIsReady(false);

    const Json page = ParseJson(response->Text());
    // A count other than 1, such as 0, is no failure: nothing is read, the fields keep their
    // values, and the object still becomes ready.
    if (Read<int>(page, Constants::RESPONSE_FIELD_COUNT) == 1) {
        const Json& relation = AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS)).at(0);
        Deserialize(Member(Member(relation, "payload"), CONTAINER_PAYLOAD_VALUE_FIELD));
    }
    SetIsReady(true);
}

void ContentRelationPayload::DoLogout()
{
    m_experienceRewards.clear();
    m_isUnlocked = false;
    m_type = ContainerType::Undefined;
    m_viewStatus = ViewStatusType::NotViewed;
    SetIsReady(false);
}

void ContentRelationPayload::OnDispose()
{
    DisposeLoading();
    // Find can come back empty, and then there is nothing to unsubscribe from.
    if (const auto auth = Runtime::Find<IAuth>()) {
        auth->OnLogout.RemoveAll(this);
        auth->OnSessionBroke.RemoveAll(this);
    }
    QEL3DownloadableJsonObject::OnDispose();
}

} // namespace orbisk::qel3
