/*
 * Loads a list of votes over HTTP and decodes it in batches. DoLoad sends the request, DoOnLoaded
 * reads the answer and reports the outcome, and the payload turns further raw rows into votes when
 * asked.
 */
#include "profile/votes/voting_details.h"

#include "core/service/container_requests.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"

namespace orbisk::qel3 {

void VotingDetailsPayload::ContinueDeserializing(int count)
{
    // The number of decoded votes is also the next raw index. With 250 rows and 100 decoded,
    // asking for 200 adds 150 and stops.
    for (; count > 0 && DeserializedVotesCount() < VotesCount(); --count)
        m_content.push_back(As<VoteInfo>(m_contentRaw[m_content.size()]));
}

void VotingDetailsPayload::MapFields(const JsonFields& fields)
{
    fields.Required("content", m_contentRaw);
    if (fields.Source()) {
        // Old votes must go first, or decoding would resume at their count.
        m_content.clear();
        ContinueDeserializing(DESERIALIZE_VOTES_FIRSTLY);
    }
}

void VotingDetailsPayload::OnDispose()
{
    m_content.clear();
    m_contentRaw.clear();
    QEL3JsonObject::OnDispose();
}

void VotingDetailsContainer::DoLoad()
{
    Send(ContainerRequests::Get(m_uuid), {this, &VotingDetailsContainer::DoOnLoaded});
}

void VotingDetailsContainer::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (IsSuccess(response))
        Deserialize(response->Text());
    SetIsReady(IsSuccess(response));
}

bool VotingDetailsContainer::Abort()
{
    if (!IsLoading() || IsReady())
        return false;
    // Ending the load may release the last outside owner, so the object holds on to itself until
    // the return.
    const auto self = KeepAlive();
    for (const auto& request : Requests()) {
        ForgetRequest(request);
        request->Dispose();
    }
    SetIsReady(false);
    return true;
}

void VotingDetailsContainer::OnDispose()
{
    DisposeLoading();
    JsonContainer::OnDispose();
}

} // namespace orbisk::qel3
