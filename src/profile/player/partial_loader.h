#pragma once

#include "core/loading/downloadable.h"

#include <atomic>
#include <functional>

namespace orbisk::qel3 {

/// Runs one chain of loads at a time, and tells everybody who asked meanwhile how it ended. Main thread only.
class PartialLoader : public Owner {
public:
    /// The profile's flag: a start clears it, and a load that ends while it is set ends the chain without a report.
    explicit PartialLoader(std::atomic<bool>& wasAborted) : m_wasAborted(wasAborted) {}

    /// Runs `chain`, or joins the one that is running. The chain ends with `End`, or with a failed `Await`.
    void Start(Callback<> chain, const Callback<>& onSuccess, const Callback<>& onFailed);

    /// Goes on with `next` once `data` is ready. `beforeLoad` runs only if this call starts the load.
    template <class Data>
    void Await(const std::shared_ptr<Data>& data, const Callback<>& next, const std::function<void()>& beforeLoad = {})
    {
        AwaitLoad(data, next, beforeLoad, [&](const Callback<bool>& onEnded) {
            data->Load({this, [onEnded] { onEnded(true); }}, {this, [onEnded] { onEnded(false); }});
        });
    }

    /// Goes on with `next` once the work that `start` begins calls the callback that it is handed, on the main thread,
    /// unless the chain was reset or run anew meanwhile. An abort meanwhile ends the chain without a report, as it does
    /// a load's.
    void AwaitStep(const std::function<void(const Callback<>&)>& start, const Callback<>& next);

    void End(bool success);
    /// Runs the chain anew if the data that it waits for was aborted or disposed, which reports nothing.
    void RestartIfStalled();
    /// Forgets the chain and its callers.
    void Reset();

private:
    void Run();
    void AwaitLoad(const std::shared_ptr<IDownloadable<>>& data, const Callback<>& next,
                   const std::function<void()>& beforeLoad, const std::function<void(const Callback<bool>&)>& load);
    void OnLoadEnded(bool success, const Callback<>& next);
    bool IsStalled() const;

    std::atomic<bool>& m_wasAborted;
    /// Empty while the loader is idle.
    Callback<> m_chain;
    Event<> m_onSuccess;
    Event<> m_onFailed;
    std::shared_ptr<IDownloadable<>> m_awaited;
    /// Changes whenever a wait ends or is given up.
    unsigned m_waitNumber = 0;
};

} // namespace orbisk::qel3
