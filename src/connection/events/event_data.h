#pragma once

#include "core/json/json_serializable.h"

namespace orbisk::qel3 {

/// Something that the client asks the server to do for the user: a key, and a parameter that goes with the key.
/// A value; its copies share the uid by which the server acknowledges it.
class EventData final : public IJsonSerializable {
public:
    /// Both throw InvalidOperationError for an empty key or parameter. The text is parsed only when it is written.
    EventData(std::string key, std::shared_ptr<const IJsonWritable> parameter, bool quiet = false);
    EventData(std::string key, std::string parameterJson, bool quiet = false);

    int SerializatorVersion() const { return 1; }

    const std::string& Key() const { return m_key; }
    const std::string& UID() const { return m_uid; }
    /// Null if the parameter was given as text.
    const std::shared_ptr<const IJsonWritable>& Parameter() const { return m_parameter; }
    bool Quiet() const { return m_quiet; }
    bool DebugMode() const { return false; }

    Json Serialize() const override;
    using IJsonSerializable::Deserialize;
    /// Throws NotImplementedError: events only ever leave the client.
    void Deserialize(const Json& json) override;

private:
    struct Blank {};
    EventData(Blank, std::string key, bool quiet);

    std::string m_key;
    std::string m_uid;
    std::shared_ptr<const IJsonWritable> m_parameter;
    std::string m_serializedParameter;
    bool m_quiet;
};

/// Passes `value` on, or throws InvalidOperationError if it is empty.
std::string RequireText(std::string value, std::string_view parameterName);

} // namespace orbisk::qel3
