#pragma once

#include "core/json/json_serializable.h"

#include <optional>
#include <string>

namespace orbisk::qel3 {

enum class ScriptExecutionState : int { Undefined = 0, Success = 1, Pending = 2, Failed = 3 };

/// The server's reply to a query for the state of a script. It can only be read; all seven keys must be there.
struct ScriptState : IJsonSerializable {
    static constexpr char INFO_KEY[] = "info";
    static constexpr char SUCCESSFUL_KEY[] = "successful";
    static constexpr char FAILED_KEY[] = "failed";
    static constexpr char STATE_KEY[] = "state";
    static constexpr char RESULT_KEY[] = "result";
    static constexpr char QUEUE_ID_KEY[] = "queue_id";
    static constexpr char READY_KEY[] = "ready";

    std::optional<std::string> Info;
    bool Successful = false;
    bool Failed = false;
    ScriptExecutionState State = ScriptExecutionState::Undefined;
    std::optional<std::string> Result;
    std::string QueueId;
    bool Ready = false;

    static ScriptExecutionState StringToState(std::string_view text);

    using IJsonSerializable::Deserialize;
    void Deserialize(const Json& json) override;
    /// Throws NotImplementedError.
    Json Serialize() const override;
};

} // namespace orbisk::qel3
