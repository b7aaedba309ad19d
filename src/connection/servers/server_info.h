#pragma once

#include "core/json/json_serializable.h"
#include "core/values/user_data.h"
#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

/// `Tessek` is a school's own server; `World` is reached over the internet.
enum class ServerType : int { Undefined = 0, Tessek = 1, World = 2 };
ORBISK_ENUM_NAMES(ServerType, Undefined, Tessek, World);

/// Describes one server. A value, except that its copies share the user data; and only copies are equal, because the
/// user data is compared by identity.
class ServerInfo final : public IJsonSerializable {
public:
    /// "host" or "host:port".
    std::string Host;
    /// For display; servers are looked up by it.
    std::string Name;
    std::string APIVersion;
    /// Has no JSON form: a record that was read is of the type `World`.
    ServerType Type = ServerType::Undefined;

    int SerializatorVersion() const { return 1; }

    /// The server's settings.
    const IUserData& Userdata() const;
    IUserData& Userdata();
    /// One of them; empty if it is missing.
    std::string Setting(const std::string& key) const;

    /// Identifies one installation across renames.
    std::string InstanceUUID() const;
    /// Of two records of one installation the higher version holds. A record without one beats any.
    int InstanceVersion() const;

    Json Serialize() const override;
    /// Reads nothing from an unknown version.
    void Deserialize(const Json& json) override;
    using IJsonSerializable::Deserialize;

    bool operator==(const ServerInfo& other) const;

private:
    std::shared_ptr<IUserData> m_userdata;
};

} // namespace orbisk::qel3
