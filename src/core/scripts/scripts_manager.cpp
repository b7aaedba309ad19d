#include "core/scripts/scripts_manager.h"

#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"

namespace orbisk::qel3 {

HttpRequestPtr ScriptsManager::Run(const std::string& uuid, const std::optional<std::string>& kwargs,
                                   const std::optional<std::string>& stdoutContainer)
{
    const Uri uri = Helper::Endpoint(Constants::RUN_SCRIPT_BY_UUID_TEMPLATE, uuid);
    LogInfo("Running script by uuid:" + uri.ToString());

    auto request = Make<HttpRequest>(uri, HttpMethod::Post, HttpCallback{this, &ScriptsManager::OnRunAnswered});
    request->AddField(Constants::FORM_PARAM_UUID, uuid);
    if (kwargs)
        request->AddField(Constants::FORM_PARAM_KWARGS, *kwargs);
    if (stdoutContainer)
        request->AddField(Constants::FORM_PARAM_STD_OUT_CONTAINER, *stdoutContainer);
    Auth::Instance().Send(request);
    return request;
}

void ScriptsManager::OnRunAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    LogInfo("RUN SCRIPT REQUEST DONE: " + request->GetUri().ToString() + "\n" + (response ? response->Text() : ""));

    std::string queueId;
    const auto readQueueId = [&] { ReadInto(ParseJson(response->Text()), ScriptState::QUEUE_ID_KEY, queueId); };
    if (!IsSuccess(response) || !Guarded("Reading a script's queue id", readQueueId))
        return OnRunningFailed.Raise(request, response);

    const auto tracker = Make<ScriptStateTracker>(queueId);
    tracker->OnLoaded.Add(this, &ScriptsManager::OnTrackerLoaded);
    tracker->OnSuccess.Add(this, &ScriptsManager::OnScriptEnded);
    tracker->OnFailed.Add(this, &ScriptsManager::OnScriptEnded);
    m_trackers.push_back(tracker);
    OnRan.Raise(request, *tracker);
    Update();
}

void ScriptsManager::Update()
{
    std::erase_if(m_trackers, [](const auto& tracker) { return tracker->IsDisposed(); });
    // A copy, since a load may end inside the call and change the list.
    for (const auto& tracker : std::vector(m_trackers))
        tracker->Load();
}

void ScriptsManager::OnTrackerLoaded(ScriptStateTracker& tracker)
{
    if (!tracker.State().Successful && !tracker.State().Failed)
        return;
    tracker.OnLoaded.RemoveAll(this);
    std::erase_if(m_trackers, [&](const auto& listed) { return listed.get() == &tracker; });
    Update();
}

void ScriptsManager::OnScriptEnded(const ScriptState& state)
{
    OnScriptDone.Raise(state);
}

} // namespace orbisk::qel3
