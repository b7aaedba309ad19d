#include "core/scripts/script_state.h"

#include "platform/errors.h"
#include "platform/json/json_convert.h"

namespace orbisk::qel3 {

ScriptExecutionState ScriptState::StringToState(std::string_view text)
{
    if (text == "SUCCESS")
        return ScriptExecutionState::Success;
    if (text == "PENDING")
        return ScriptExecutionState::Pending;
    if (text == "FAILED")
        return ScriptExecutionState::Failed;
    return ScriptExecutionState::Undefined;
}

void ScriptState::Deserialize(const Json& json)
{
    *this = {};
    ReadInto(json, INFO_KEY, Info);
    ReadInto(json, SUCCESSFUL_KEY, Successful);
    ReadInto(json, FAILED_KEY, Failed);
    State = StringToState(Read<std::string>(json, STATE_KEY));
    ReadInto(json, RESULT_KEY, Result);
    ReadInto(json, QUEUE_ID_KEY, QueueId);
    ReadInto(json, READY_KEY, Ready);
}

Json ScriptState::Serialize() const
{
    throw NotImplementedError("A script state cannot be written");
}

} // namespace orbisk::qel3
