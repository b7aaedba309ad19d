#include "core/scripts/script_state_tracker.h"

#include "core/service/constants.h"
#include "platform/http/http_request.h"

namespace orbisk::qel3 {

const std::string& ScriptStateTracker::QueueId() const
{
    CheckDisposed();
    return m_queueId;
}

const ScriptState& ScriptStateTracker::State() const
{
    CheckDisposed();
    return m_state;
}

void ScriptStateTracker::DoLoad()
{
    const auto request = Make<HttpRequest>(Uri(Constants::GET_SCRIPT_STATUS), HttpMethod::Post);
    request->AddField(Constants::FORM_PARAM_QUEUE_ID, m_queueId);
    Send(request, {this, &ScriptStateTracker::DoOnState});
}

void ScriptStateTracker::DoOnState(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);

    m_state.Deserialize(response->Text());
    SetIsReady(true);
    if (m_state.Successful)
        OnSuccessHandler();
    else if (m_state.Failed)
        OnFailedHandler();
}

void ScriptStateTracker::OnSuccessHandler()
{
    OnSuccess.Raise(m_state);
}

void ScriptStateTracker::OnFailedHandler()
{
    OnFailed.Raise(m_state);
}

void ScriptStateTracker::OnDispose()
{
    m_state = {};
    DataItem::OnDispose();
}

} // namespace orbisk::qel3
