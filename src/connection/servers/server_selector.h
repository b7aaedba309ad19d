#pragma once

#include "connection/servers/servers_list.h"
#include "core/base/singleton.h"
#include "core/cache/cachable.h"
#include "core/service/selected_server.h"

namespace orbisk::qel3 {

class AuthDefault;

/// The known servers, the selected one, and the authentication service that talks to it.
/// `InitExperiment` and `Select` belong to the main thread; the rest is safe on any.
class ServerSelector final : public Singleton<ServerSelector>, public ICachable, public ISelectedServer {
public:
    static constexpr char SERVERS_CACHING_KEY[] = "servers_4153c8e9d7954d2b9d1655d20b922ea5";

    /// Always posted to the main thread, never raised inside the call that changed the list.
    Event<const ServersListChangedArgs&> OnListChanged;
    /// Raised inside `Select`. Whatever depends on the server starts afresh on it.
    Event<> OnSelected;
    /// Never raised: this client does not search for servers.
    Event<> OnSearchingError;

    /// Adds the default server. May be called again.
    void InitExperiment();
    /// A listed record of the same installation gives way only to a higher version.
    void AddServer(const ServerInfo& server);

    Indexator<ServerInfo> Servers() const;
    int Count() const { return Servers().Count(); }
    bool CheckIsServerExists(const ServerInfo& server) const;
    /// Throws QELException for an unknown name.
    ServerInfo GetServerByName(const std::string& name) const;

    /// False if it is selected already, or if the service refused to change its host. Throws for an unlisted record.
    bool Select(const ServerInfo& server);
    bool Select(const std::string& name) { return Select(GetServerByName(name)); }
    bool IsSelected() const;
    /// Throws QELException while no server is selected.
    ServerInfo Current() const;
    std::string SelectedServerIdentity() const override;

    /// The object behind `Auth::Instance()`. It has no host until a server is selected.
    AuthDefault& GetAuth() const { return *m_auth; }

    /// With no search, none is ever done; the screens rely on this answer.
    bool IsSearchingDone() const { return false; }
    bool ShoudRestoreSessionFromStartParameters() const { return m_shouldRestoreSession; }
    bool RetryServersTakingIfError() const { return m_retryServersTakingIfError; }
    void SetRetryServersTakingIfError(bool value) { m_retryServersTakingIfError = value; }

    bool IsCacheLoaded() const override { return m_isCacheLoaded; }
    /// Cached records count as version 0, so they lose against any listed record of the same installation.
    bool LoadCache(const CachingToolsSet& toolSet) override;
    void StoreCache(const CachingToolsSet& toolSet) override;
    void ClearCache(const CachingToolsSet& toolSet) override;
    void LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback) override;
    void StoreCacheAsync(const CachingToolsSet& toolSet) override;
    /// Stores another list in place of this one's.
    static void ExperementStoreCache(const CachingToolsSet& toolSet, const std::vector<ServerInfo>& servers);

private:
    void OnConstruct() override;
    void RaiseListChanged();
    std::optional<ServerInfo> Selection() const;

    std::shared_ptr<AuthDefault> m_auth;
    ServersListChangedArgs m_lastChange;
    std::atomic<bool> m_shouldRestoreSession = false;
    std::atomic<bool> m_retryServersTakingIfError = true;
    std::atomic<bool> m_isCacheLoaded = false;

    mutable std::mutex m_mutex;
    std::vector<ServerInfo> m_servers;
    std::optional<ServerInfo> m_current;
};

} // namespace orbisk::qel3
