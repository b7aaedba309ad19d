#pragma once

#include "core/cache/cachable.h"
#include "core/loading/load_cycle.h"

#include <atomic>

namespace orbisk::qel3 {

/// The part of `DataItem<T>` that does not depend on `T`.
class DataItemBase : public LoadCycle, public virtual ICachable {
public:
    void Dispose() override;

    bool IsCacheLoaded() const override;

    // A cachable item overrides these three, which throw NotImplementedError here. The asynchronous forms run them on
    // a worker, so an override guards what it shares with the main thread, and raises no event.
    bool LoadCache(const CachingToolsSet& toolSet) override;
    void StoreCache(const CachingToolsSet& toolSet) override;
    void ClearCache(const CachingToolsSet& toolSet) override;

    void LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback) override;
    void StoreCacheAsync(const CachingToolsSet& toolSet) override;

protected:
    using LoadCycle::Send;
    /// Sends a request whose answer goes through `DoOnRequestReceived` to `DoOnLoaded`.
    /// A template, so that a `{this, &Item::Handler}` is never taken for a mode: write `SendMode{...}`.
    template <std::same_as<SendMode> Mode>
    void Send(const HttpRequestPtr& request, Mode mode)
    {
        Send(request, AnswerHandler{this, &DataItemBase::DoOnRequestReceived}, mode);
    }
    void Send(const HttpRequestPtr& request) { Send(request, SendMode{}); }

    /// Logs a failure or an empty search result, then calls `DoOnLoaded`.
    virtual void DoOnRequestReceived(const HttpRequestPtr& request, const HttpResponsePtr& response);

    /// Override to read an answer and call `SetIsReady`. The base only forgets the request, as `Send` does anyway.
    virtual void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    /// The same for an item that asks in another way once it knows its container.
    virtual void DoOnReloaded(const HttpRequestPtr& request, const HttpResponsePtr& response);

    void SetIsCacheLoaded(bool loaded) { m_cacheLoaded = loaded; }
    /// The worker's half of `LoadCacheAsync`: loads, and posts the outcome to the main thread; a throw counts as a
    /// failed read.
    virtual void LoadCacheAsyncImplementation(const CachingToolsSet& toolSet, const CacheLoadingFinished& callback);

    void OnDispose() override;
    bool JoinsRunningLoad() const override { return true; }
    void LogAborted() const override;

private:
    [[noreturn]] void ThrowNotCachable() const;

    std::atomic<bool> m_cacheLoaded = false;
};

/// The base of nearly all service data: something that loads itself, reports on it and may use the cache.
///
/// Create items with `Make`. `T` is the class itself, or the interface that listeners know it by:
///
///     class INumberData : public virtual IDownloadable<INumberData> {
///     public:
///         virtual int Value() const = 0;
///     };
///
///     class Level : public DataItem<INumberData>, public virtual INumberData {
///     public:
///         int Value() const override { return m_value; }
///
///     private:
///         void DoLoad() override { Send(ContainerRequests::Find({{"name", "0003_level"}})); }
///
///         void DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response) override
///         {
///             if (IsSuccess(response)) // An answer that cannot be read throws, and that fails the load.
///                 m_value = Make<IntContainer>(AsArray(ParseJson(response->Text())).at(0))->Payload();
///             SetIsReady(IsSuccess(response));
///         }
///
///         int m_value = 0;
///     };
///
/// Interfaces are always inherited `virtual`. `load_cycle.h` has the protected members that drive a load.
template <class T>
class DataItem : public Downloadable<T, DataItemBase> {};

} // namespace orbisk::qel3
