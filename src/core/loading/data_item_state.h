#pragma once

#include "core/loading/data_item.h"

namespace orbisk::qel3 {

/// The part of `DataItemState<T>` that does not depend on `T`.
class DataItemStateBase : public DataItemBase {
public:
    bool IsReady() const override;
    bool IsLoading() const override;
    float Progress01() const override;
    void Load() override;
    bool Abort() override;

protected:
    using Source = std::shared_ptr<IDownloadable<>>;

    DataItemStateBase(Source offline, Source online);

    bool IsOnlineCurrent() const { return m_isOnlineCurrent; }
    void SetOnlineCurrent(bool online) { m_isOnlineCurrent = online; }
    /// Takes note that a source was aborted. Passes `stopped` on.
    bool AfterAbort(bool stopped);

    virtual void DoServerBeacmeUnreachable();
    virtual void DoServerBecameReachable();
    virtual void DoOfflineLoaded();
    virtual void DoOfflineLoadingFailed();
    virtual void DoOnlineLoaded();
    virtual void DoOnlineLoadingFailed();

    void DoLoad() override;
    void OnDispose() override;

private:
    IDownloadable<>& CurrentSource() const;
    void EndAwaitedLoad(bool success);

    const Source m_offline;
    const Source m_online;
    bool m_isOnlineCurrent = true;
    /// The last load began on the offline source or moved to it, so the online one is owed a load in the background.
    bool m_loadingStartedOffline = false;
    /// Somebody called `Load` and has not heard the end.
    bool m_isEndAwaited = false;
};

/// Data that exists twice, on the server and on the device, presented as one item.
///
/// It starts on the online source and falls back to the offline one when that fails or the server is unreachable.
/// Once the server is back the online source loads in the background and takes over silently. Its flags are those of
/// the current source, and it raises only the end events. It owns both sources and disposes them with itself.
///
///     class GamesState : public DataItemCachableState<IGames>, public virtual IGames {
///     public:
///         GamesState() : DataItemCachableState(Make<GamesOffline>(), Make<Games>()) {}
///         int Count() const override { return Current().Count(); }
///     };
template <class T>
class DataItemState : public Downloadable<T, DataItemStateBase> {
public:
    DataItemState(const std::shared_ptr<T>& offline, const std::shared_ptr<T>& online)
        : Downloadable<T, DataItemStateBase>(offline, online), m_offlineItem(*offline), m_onlineItem(*online)
    {
        online->OnLoaded.Add(this, &DataItemState::DoOnlineLoaded);
        online->OnLoadingFailed.Add(this, &DataItemState::DoOnlineLoadingFailed);
        offline->OnLoaded.Add(this, &DataItemState::DoOfflineLoaded);
        offline->OnLoadingFailed.Add(this, &DataItemState::DoOfflineLoadingFailed);
    }

protected:
    T& Offline() const { return m_offlineItem; }
    T& Online() const { return m_onlineItem; }
    T& Current() const { return this->IsOnlineCurrent() ? m_onlineItem : m_offlineItem; }

private:
    T& m_offlineItem;
    T& m_onlineItem;
};

/// A state item whose online source is cachable: its cached data counts as present while the server is unreachable.
template <class T>
class DataItemCachableState : public DataItemState<T> {
public:
    using DataItemState<T>::DataItemState;

    bool IsCacheLoaded() const override { return OnlineCache().IsCacheLoaded(); }
    bool LoadCache(const CachingToolsSet& toolSet) override { return OnlineCache().LoadCache(toolSet); }
    void ClearCache(const CachingToolsSet& toolSet) override { OnlineCache().ClearCache(toolSet); }

    void StoreCache(const CachingToolsSet& toolSet) override
    {
        if (ICachable& cache = OnlineCache(); this->Online().IsReady())
            cache.StoreCache(toolSet);
    }

    /// Prefers the online source, even if that is only loading in the background.
    bool Abort() override { return this->AfterAbort(this->Online().Abort() || this->Offline().Abort()); }

protected:
    void DoServerBeacmeUnreachable() override { this->SetOnlineCurrent(this->Online().IsReady() || IsCacheLoaded()); }

private:
    ICachable& OnlineCache() const
    {
        this->CheckDisposed();
        return dynamic_cast<ICachable&>(this->Online());
    }
};

} // namespace orbisk::qel3
