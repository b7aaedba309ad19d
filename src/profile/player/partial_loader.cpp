/*
 * Runs a chain of loads one step at a time. `Start` queues the callbacks and runs the chain, each
 * step waits through `AwaitLoad` or `AwaitStep`, and `End` tells everybody queued. A wait
 * remembers the value of `m_waitNumber` at its start, and a callback whose number no longer
 * matches is ignored, so a reset or a new run silences late ones.
 */
#include "profile/player/partial_loader.h"

#include "platform/log.h"

namespace orbisk::qel3 {

void PartialLoader::Start(Callback<> chain, const Callback<>& onSuccess, const Callback<>& onFailed)
{
    m_onSuccess.Add(onSuccess);
    m_onFailed.Add(onFailed);
    if (m_chain)
        return RestartIfStalled();
    m_chain = std::move(chain);
    Run();
}

void PartialLoader::Run()
{
    ++m_waitNumber;
    m_awaited.reset();
    m_wasAborted = false;
    m_chain();
}

void PartialLoader::RestartIfStalled()
{
    if (IsStalled())
        Run();
}

bool PartialLoader::IsStalled() const
{
    // Data that is ready is in the middle of telling its listeners so.
    return m_awaited && (m_awaited->IsDisposed() || (!m_awaited->IsLoading() && !m_awaited->IsReady()));
}

void PartialLoader::AwaitLoad(const std::shared_ptr<IDownloadable<>>& data, const Callback<>& next,
                              const std::function<void()>& beforeLoad,
                              const std::function<void(const Callback<bool>&)>& load)
{
    if (!data)
        return End(false);
    if (data->IsReady())
        return next();

    const unsigned wait = ++m_waitNumber;
    m_awaited = data;
    if (beforeLoad && !data->IsLoading())
        Guarded("preparing a load", beforeLoad);
    // The callback may come inside this call and move the chain on, so the number is compared
    // again below before the chain is ended as stalled.
    load({this, [this, next, wait](bool success) {
              if (wait == m_waitNumber)
                  OnLoadEnded(success, next);
          }});
    // Private data refuses to load, in silence, while nobody is signed in.
    if (wait == m_waitNumber && IsStalled())
        End(false);
}

void PartialLoader::AwaitStep(const std::function<void(const Callback<>&)>& start, const Callback<>& next)
{
    const unsigned wait = ++m_waitNumber;
    m_awaited.reset();
    start({this, [this, next, wait] {
               if (wait != m_waitNumber)
                   return;
               // A second call of the same callback then finds another number and does nothing.
               ++m_waitNumber;
               if (m_wasAborted)
                   Reset();
               else
                   next();
           }});
}

void PartialLoader::OnLoadEnded(bool success, const Callback<>& next)
{
    ++m_waitNumber;
    const auto data = std::exchange(m_awaited, nullptr);
    // An earlier listener may have loaded it after all.
    if (!success && (data->IsDisposed() || !data->IsReady()))
        End(false);
    else if (m_wasAborted)
        Reset();
    else
        next();
}

void PartialLoader::End(bool success)
{
    // Taken before `Reset`, which clears both events. The loader is idle again when the callbacks
    // run, so one of them may start a new chain.
    const auto callbacks = (success ? m_onSuccess : m_onFailed).TakeHandlers();
    Reset();
    for (const auto& callback : callbacks)
        callback();
}

void PartialLoader::Reset()
{
    ++m_waitNumber;
    m_awaited.reset();
    m_chain = {};
    m_onSuccess.Clear();
    m_onFailed.Clear();
}

} // namespace orbisk::qel3
