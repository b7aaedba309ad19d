#include "connection/servers/servers_list.h"

namespace orbisk::qel3 {
namespace {

/// Each record of `taken` removes one equal record.
std::vector<ServerInfo> Without(std::vector<ServerInfo> servers, const std::vector<ServerInfo>& taken)
{
    for (const ServerInfo& server : taken) {
        if (const auto found = std::ranges::find(servers, server); found != servers.end())
            servers.erase(found);
    }
    return servers;
}

} // namespace

ServerInfo& ServersListPayload::operator[](int index)
{
    if (index < 0 || index >= Count())
        detail::ThrowIndexOutOfRange();
    return m_servers[static_cast<std::size_t>(index)];
}

ServersListChangedArgs ServersListChangedArgs::Next(const std::vector<ServerInfo>& servers) const
{
    const std::vector<ServerInfo> before = To.ToList();
    return {before, servers, Without(servers, before), Without(before, servers)};
}

} // namespace orbisk::qel3
