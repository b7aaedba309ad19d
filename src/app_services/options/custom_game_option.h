#pragma once

#include "core/json/json_serializable.h"

namespace orbisk {

/// An option that a game adds for itself, as text.
class CustomGameOption final : public qel3::IJsonSerializable {
public:
    CustomGameOption() = default;
    CustomGameOption(std::string name, std::optional<std::string> data);

    /// Knows "true" and "false" in any case, "1" and "0".
    static bool StringToBool(const std::optional<std::string>& text, bool defaultValue);
    static std::string BoolToString(bool value) { return value ? "true" : "false"; }

    Json Serialize() const override;
    /// A missing key leaves its member as it is.
    void Deserialize(const Json& json) override;
    using IJsonSerializable::Deserialize;

    std::string Name;
    std::optional<std::string> Data;
};

} // namespace orbisk
