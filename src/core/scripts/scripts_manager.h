#pragma once

#include "core/base/singleton.h"
#include "core/scripts/script_state_tracker.h"

namespace orbisk::qel3 {

/// Runs scripts on the server for the signed-in user, and tracks each until it has ended. Main thread only.
///
/// There is no timer: a pending script is asked about again when another starts or ends, or on `Update()`.
class ScriptsManager : public Singleton<ScriptsManager> {
public:
    Event<const HttpRequestPtr&, ScriptStateTracker&> OnRan;
    Event<const HttpRequestPtr&, const HttpResponsePtr&> OnRunningFailed;
    /// Carries the final state, successful or failed.
    Event<const ScriptState&> OnScriptDone;

    HttpRequestPtr Run(const std::string& uuid, const std::optional<std::string>& kwargs = {},
                       const std::optional<std::string>& stdoutContainer = {});

    int RanScriptsCount() const { return static_cast<int>(m_trackers.size()); }

    /// Asks for the state of every script that is still tracked.
    void Update();

private:
    void OnRunAnswered(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void OnTrackerLoaded(ScriptStateTracker& tracker);
    void OnScriptEnded(const ScriptState& state);

    std::vector<std::shared_ptr<ScriptStateTracker>> m_trackers;
};

} // namespace orbisk::qel3
