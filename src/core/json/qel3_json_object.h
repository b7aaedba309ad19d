#pragma once

#include "core/json/abstract_json_object.h"

namespace orbisk::qel3 {

/// Base of the service's payloads. A payload names its version and lists its members, and needs no constructor:
///
///     class BadgePayload : public QEL3JsonObject {
///     public:
///         int SerializatorVersion() const override { return 1; }
///
///         const LocalizedString& Name() const { return Checked(m_name); }
///
///     private:
///         void MapFields(const JsonFields& fields) override
///         {
///             fields.Required("name", m_name);
///             fields.Optional("icon_name", m_iconName);
///             fields.Since(1).Required("ranks", m_ranks);
///         }
///
///         LocalizedString m_name;
///         std::string m_iconName = "000_default";
///         std::vector<std::shared_ptr<RankPayload>> m_ranks;
///     };
///
///     auto badge = Make<BadgePayload>(json);
///     auto container = Make<JsonContainer<BadgePayload>>(envelopeText);
///
/// A form that no table fits overrides `DeserializeVersion`, `Serialize` or both.
class QEL3JsonObject : public AbstractJsonObject {
public:
    /// Both throw NotImplementedError; a payload that can be validated overrides them.
    bool IsValid(const Json& json, bool deserializeIfValid) override;
    bool IsValidText(std::string_view text, bool deserializeIfValid) override;

protected:
    void OnSerializerVersionOutOfDateHandler(int requiredVersion) override;

    /// For readers that refuse a version: throws InvalidOperationError.
    [[noreturn]] void ThrowUnsupportedVersion(int version) const;
};

} // namespace orbisk::qel3
