#pragma once

#include "core/loading/data_item.h"
#include "core/scripts/script_state.h"

namespace orbisk::qel3 {

/// Asks the server for the state of one queued script, once for each load.
class ScriptStateTracker : public DataItem<ScriptStateTracker> {
public:
    explicit ScriptStateTracker(std::string queueId) : m_queueId(std::move(queueId)) {}

    /// One of these follows `OnLoaded` if the script has ended.
    Event<const ScriptState&> OnSuccess;
    Event<const ScriptState&> OnFailed;

    const std::string& QueueId() const;
    const ScriptState& State() const;

protected:
    void DoLoad() override;
    void OnDispose() override;
    virtual void OnSuccessHandler();
    virtual void OnFailedHandler();

private:
    void DoOnState(const HttpRequestPtr& request, const HttpResponsePtr& response);

    const std::string m_queueId;
    ScriptState m_state;
};

} // namespace orbisk::qel3
