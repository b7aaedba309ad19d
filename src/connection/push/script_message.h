#pragma once

#include "connection/push/messages.h"
#include "platform/json/json.h"

namespace orbisk::qel3 {

/// A server script's report: a key that names what happened, and a value whose shape goes with the key.
class ScriptMessage final : public PrefixedMessage<ScriptMessage, Constants::ZMQ_SCRIPT_MSG_PREFIX> {
public:
    /// Throws unless the payload is a JSON object. One that lacks any of the three members leaves them all empty.
    explicit ScriptMessage(std::string data);

    const std::string& UUID() const { return Checked(m_uuid); }
    const std::string& Key() const { return Checked(m_key); }
    const Json& SourceValue() const { return Checked(m_sourceValue); }

    /// Reads the value as one of the classes in `script_values.h`. Throws if it does not fit.
    template <class T>
    T GetValue() const
    {
        T value;
        value.Deserialize(SourceValue());
        return value;
    }

private:
    void OnDispose() override;

    std::string m_uuid;
    std::string m_key;
    Json m_sourceValue = Json("");
};

} // namespace orbisk::qel3
