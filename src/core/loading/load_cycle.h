#pragma once

#include "core/loading/downloadable.h"
#include "core/service/auth.h"
#include "platform/http/http_fwd.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace orbisk::qel3 {

/// The state machine of a downloadable, and the requests of its load. Derive from `Downloadable<T>` or `DataItem<T>`.
///
/// `DoLoad` starts the work and `SetIsReady` ends it. Any handler may reload, abort, dispose or drop the object.
class LoadCycle : public virtual IDownloadable<> {
public:
    bool IsReady() const override;
    bool IsLoading() const override;
    float Progress01() const override;
    void Load() override;
    bool Abort() override;
    void Dispose() override;

    /// Names the object in the log; by default, its class.
    virtual std::string ToString() const;

protected:
    using AnswerHandler = Callback<const HttpRequestPtr&, const HttpResponsePtr&>;

    LoadCycle() = default;

    /// Starts the work. If it throws, the load ends as failed and the error goes on to the caller.
    virtual void DoLoad() = 0;
    /// Runs ahead of `DoLoad`: clears the ready flag and raises the start.
    virtual void PrepareLoading();

    /// Moves the progress to 1 or 0, and ends the running load, if there is one, as a success or a failure.
    virtual void SetIsReady(bool ready);
    /// Raising the flag raises the start; dropping it raises the end that `IsReady()` tells.
    void SetIsLoading(bool loading);
    void SetProgress01(float progress);

    /// Sends a request on behalf of the load, and keeps the object alive until the answer. `onAnswer` is skipped if
    /// the object was aborted, disposed or started another load meanwhile; if it throws, the load ends as failed.
    void Send(const HttpRequestPtr& request, AnswerHandler onAnswer, SendMode mode = {});
    /// The requests that `Send` sent and that have no answer yet.
    std::vector<HttpRequestPtr> Requests() const;
    void ForgetRequest(const HttpRequestPtr& request);

    /// For `OnDispose`: stops the requests, and drops the callbacks and all listeners but those of the progress.
    void DisposeLoading();

    /// Changes whenever a load starts or is given up. Work that outlasts its call compares it to see if it is stale.
    unsigned LoadGeneration() const { return m_generation; }

    // Each raises its event. An override calls the base.
    virtual void OnLoadingStartedHandler();
    virtual void OnLoadedHandler();
    virtual void OnLoadingFailedHandler();
    virtual void OnLoadingProgressHandler(const Json* data = nullptr);

    /// Whether callbacks given during a load join it. Otherwise they are dropped.
    virtual bool JoinsRunningLoad() const { return false; }
    /// Logs a coded text whose placeholders are the object's name and hash.
    virtual void LogStep(std::string_view codedText) const;
    virtual void LogAborted() const;

    // The typed layer's half.
    enum class Signal { Started, Progress, Loaded, Failed };
    virtual void Raise(Signal signal, const Json* data) = 0;
    virtual void DropCallbacks() = 0;
    virtual void DropListeners() = 0;
    virtual const std::type_info& ItemType() const = 0;
    [[noreturn]] void ThrowNotAnItem() const;

private:
    void Announce(Signal signal, std::string_view codedText);
    void FailIfCurrent(unsigned generation);

    bool m_isReady = false;
    bool m_isLoading = false;
    bool m_wasAborted = false;
    float m_progress01 = 0;
    unsigned m_generation = 0;
    /// Weak, because a request in flight holds this object.
    std::vector<std::weak_ptr<HttpRequest>> m_requests;
};

/// Puts the typed events on a load cycle. The finished class must be a `T`.
///
/// Data items use `DataItem<T>`. Use this one to make a downloadable of something that has another base already:
///
///     class Votes : public JsonContainer<VotesPayload>, public Downloadable<IVotes>, public virtual IVotes { ... };
///
/// Such a class calls `DisposeLoading` from its `OnDispose`.
template <class T, class Cycle = LoadCycle>
class Downloadable : public Cycle, public virtual IDownloadable<T> {
public:
    using Cycle::Load;

    void Load(const Loaded<T>& success, const LoadingFailed<T>& fail) override
    {
        const bool running = this->IsLoading();
        if (!this->JoinsRunningLoad()) {
            if (running)
                return;
            DropCallbacks();
        }
        m_onLoaded.Add(success);
        m_onFailed.Add(fail);
        if (!running)
            Load();
    }

protected:
    using Cycle::Cycle;

    /// This object as its listeners know it.
    T& AsItem()
    {
        if (auto* item = dynamic_cast<T*>(this))
            return *item;
        this->ThrowNotAnItem();
    }

private:
    using Signal = typename Cycle::Signal;

    void Raise(Signal signal, const Json* data) final
    {
        switch (signal) {
        case Signal::Started:
            return this->OnLoadingStarted.Raise(AsItem());
        case Signal::Progress:
            // Constructors set the progress too, before the object is a `T`.
            if (!this->OnLoadingProgress.IsEmpty())
                this->OnLoadingProgress.Raise(AsItem(), data);
            return;
        case Signal::Loaded:
            return RaiseEnd(this->OnLoaded, m_onLoaded);
        case Signal::Failed:
            return RaiseEnd(this->OnLoadingFailed, m_onFailed);
        }
    }

    void RaiseEnd(const Event<T&>& event, Event<T&>& oneShots)
    {
        // Detached first, so that a load which a handler starts keeps its own callbacks.
        const auto callbacks = oneShots.TakeHandlers();
        DropCallbacks();
        T& item = AsItem();
        event.Raise(item);
        for (const auto& callback : callbacks)
            callback(item);
    }

    void DropCallbacks() final
    {
        m_onLoaded.Clear();
        m_onFailed.Clear();
    }

    void DropListeners() final
    {
        this->OnLoadingStarted.Clear();
        this->OnLoaded.Clear();
        this->OnLoadingFailed.Clear();
    }

    const std::type_info& ItemType() const final { return typeid(T); }

    Event<T&> m_onLoaded;
    Event<T&> m_onFailed;
};

} // namespace orbisk::qel3
