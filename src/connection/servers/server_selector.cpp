#include "connection/servers/server_selector.h"

#include "connection/auth/auth_default.h"
#include "connection/servers/default_server.h"
#include "core/cache/background_caching_runner.h"
#include "core/log/debugging.h"
#include "core/log/qel_exception.h"
#include "core/service/constants.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {
namespace {

std::string NotFoundText(const std::string& name)
{
    return Format(Debugging::X_QEL_00002_SERVER_SELECTOR_SERVER_NOT_FOUND__0_NAME, name);
}

} // namespace

void ServerSelector::OnConstruct()
{
    m_auth = Make<AuthDefault>();
}

void ServerSelector::InitExperiment()
{
    AddServer(DefaultServer());
}

void ServerSelector::AddServer(const ServerInfo& server)
{
    {
        const std::scoped_lock lock(m_mutex);
        const auto listed = std::ranges::find(m_servers, server.InstanceUUID(), &ServerInfo::InstanceUUID);
        if (listed != m_servers.end()) {
            if (listed->InstanceVersion() >= server.InstanceVersion())
                return;
            m_servers.erase(listed);
        }
        m_servers.push_back(server);
    }
    KilnMainThreadDispatcher::Enqueue({this, &ServerSelector::RaiseListChanged});
}

void ServerSelector::RaiseListChanged()
{
    const ServersListChangedArgs change = m_lastChange.Next(Servers().ToList());
    m_lastChange = change;
    OnListChanged.Raise(change);
}

Indexator<ServerInfo> ServerSelector::Servers() const
{
    const std::scoped_lock lock(m_mutex);
    return m_servers;
}

bool ServerSelector::CheckIsServerExists(const ServerInfo& server) const
{
    return std::ranges::any_of(Servers(), [&](const ServerInfo& listed) {
        const bool areBothWorld = listed.Type == ServerType::World && server.Type == ServerType::World;
        return listed.Name == server.Name || (areBothWorld && listed.InstanceUUID() == server.InstanceUUID());
    });
}

ServerInfo ServerSelector::GetServerByName(const std::string& name) const
{
    for (const ServerInfo& server : Servers()) {
        if (server.Name == name)
            return server;
    }
    throw QELException(NotFoundText(name));
}

bool ServerSelector::Select(const ServerInfo& server)
{
    if (std::ranges::count(Servers(), server) == 0)
        throw InvalidOperationError(NotFoundText(server.Name));
    if (SelectedServerIdentity() == server.ToJson())
        return false;

    m_auth->SetHost(server.Host);
    if (m_auth->Host() != server.Host)
        return false;
    {
        const std::scoped_lock lock(m_mutex);
        m_current = server;
    }
    OnSelected.Raise();
    return true;
}

std::optional<ServerInfo> ServerSelector::Selection() const
{
    const std::scoped_lock lock(m_mutex);
    return m_current;
}

bool ServerSelector::IsSelected() const
{
    const std::scoped_lock lock(m_mutex);
    return m_current.has_value();
}

ServerInfo ServerSelector::Current() const
{
    if (std::optional<ServerInfo> server = Selection())
        return std::move(*server);
    throw QELException(std::string(Debugging::X_QEL_00003_SERVER_SELECTOR_SERVER_NOT_SELECTED));
}

std::string ServerSelector::SelectedServerIdentity() const
{
    const std::optional<ServerInfo> server = Selection();
    return server ? server->ToJson() : std::string();
}

bool ServerSelector::LoadCache(const CachingToolsSet& toolSet)
{
    if (m_isCacheLoaded || !toolSet.checker(SERVERS_CACHING_KEY))
        return false;

    std::vector<ServerInfo> cached;
    try {
        cached = As<std::vector<ServerInfo>>(ParseJson(toolSet.reader(SERVERS_CACHING_KEY)));
    } catch (const std::exception& error) {
        LogWarning(std::string("The cached server list is unreadable: ") + error.what());
        return false;
    }

    for (ServerInfo& server : cached) {
        server.Userdata().Set(Constants::SERVER_INFO_VERSION_KEY, "0");
        // A record of a newer form reads as empty, and could never be selected.
        if (!server.Host.empty())
            AddServer(server);
    }
    m_isCacheLoaded = true;
    return true;
}

void ServerSelector::StoreCache(const CachingToolsSet& toolSet)
{
    ExperementStoreCache(toolSet, Servers().ToList());
}

void ServerSelector::ClearCache(const CachingToolsSet& toolSet)
{
    toolSet.cleaner(SERVERS_CACHING_KEY);
}

void ServerSelector::LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback)
{
    const auto load = [this](const CachingToolsSet& tools, const CacheLoadingFinished& onFinished) {
        KilnMainThreadDispatcher::Enqueue(onFinished, {LoadCache(tools)});
    };
    BackgroundCachingRunner::Run(toolSet, std::move(callback), {this, load});
}

void ServerSelector::StoreCacheAsync(const CachingToolsSet& toolSet)
{
    BackgroundCachingRunner::Run(toolSet, {this, &ServerSelector::StoreCache});
}

void ServerSelector::ExperementStoreCache(const CachingToolsSet& toolSet, const std::vector<ServerInfo>& servers)
{
    toolSet.writer(SERVERS_CACHING_KEY, WriteJson(ToJsonValue(servers)));
}

} // namespace orbisk::qel3
