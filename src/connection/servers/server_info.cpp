#include "connection/servers/server_info.h"

#include "core/service/constants.h"
#include "platform/crypto/crypto.h"

namespace orbisk::qel3 {

const IUserData& ServerInfo::Userdata() const
{
    static const UserData NONE;
    if (m_userdata)
        return *m_userdata;
    return NONE;
}

IUserData& ServerInfo::Userdata()
{
    if (!m_userdata)
        m_userdata = std::make_shared<UserData>();
    return *m_userdata;
}

std::string ServerInfo::Setting(const std::string& key) const
{
    return Userdata().ContainsKey(key) ? Userdata()[key] : std::string();
}

std::string ServerInfo::InstanceUUID() const
{
    const std::string key = Constants::SERVER_INFO_INSTANCE_KEY;
    return Userdata().ContainsKey(key) ? Userdata()[key] : ToHex(Md5(Name));
}

int ServerInfo::InstanceVersion() const
{
    const std::string text = Setting(Constants::SERVER_INFO_VERSION_KEY);
    return text.empty() ? std::numeric_limits<int>::max() : ParseNumber<int>(text);
}

Json ServerInfo::Serialize() const
{
    return JsonObject{{"sv", SerializatorVersion()},
                      {"host", Host},
                      {"name", Name},
                      {"api_v", APIVersion},
                      {"userdata", Userdata().RawCopy()}};
}

void ServerInfo::Deserialize(const Json& json)
{
    const int version = Read<int>(json, "sv");
    if (version < 0 || version > SerializatorVersion())
        return;

    ReadInto(json, "host", Host);
    ReadInto(json, "name", Name);
    ReadInto(json, "api_v", APIVersion);
    Type = ServerType::World;
    m_userdata = std::make_shared<UserData>(version >= 1 ? Read<UserData>(json, "userdata") : UserData());
}

bool ServerInfo::operator==(const ServerInfo& other) const
{
    return std::tie(Host, Name, APIVersion, Type, m_userdata) ==
           std::tie(other.Host, other.Name, other.APIVersion, other.Type, other.m_userdata);
}

} // namespace orbisk::qel3
