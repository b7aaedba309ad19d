/*
 * Presents an offline and an online source as one item. Flags and loads go to the current source,
 * and the sources' end events come back to the Do... handlers, which switch sources and decide
 * whether listeners hear of it. m_loadingStartedOffline marks an online load as background work,
 * and m_isEndAwaited records that a caller is still waiting.
 */
#include "core/loading/data_item_state.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

DataItemStateBase::DataItemStateBase(Source offline, Source online)
    : m_offline(std::move(offline)), m_online(std::move(online))
{
    IAuth& auth = Auth::Instance();
    auth.OnServerBeacmeUnreachable.Add(this, &DataItemStateBase::DoServerBeacmeUnreachable);
    auth.OnServerBecameReachable.Add(this, &DataItemStateBase::DoServerBecameReachable);
}

IDownloadable<>& DataItemStateBase::CurrentSource() const
{
    CheckDisposed();
    return m_isOnlineCurrent ? *m_online : *m_offline;
}

bool DataItemStateBase::IsReady() const
{
    return CurrentSource().IsReady();
}

bool DataItemStateBase::IsLoading() const
{
    return CurrentSource().IsLoading();
}

float DataItemStateBase::Progress01() const
{
    return CurrentSource().Progress01();
}

void DataItemStateBase::Load()
{
    const auto self = KeepAlive();
    // Set before the load starts, because the source may end inside DoLoad, and EndAwaitedLoad
    // then clears the mark.
    m_isEndAwaited = true;
    if (!IsLoading())
        DoLoad();
}

void DataItemStateBase::DoLoad()
{
    // The source may end inside the call, so the mark has to be right first.
    m_loadingStartedOffline = !m_isOnlineCurrent;
    CurrentSource().Load();
}

bool DataItemStateBase::Abort()
{
    // The server may have become unreachable, and the offline source current, while the online one was loading.
    return AfterAbort(CurrentSource().Abort() || (m_isEndAwaited && m_online->Abort()));
}

bool DataItemStateBase::AfterAbort(bool stopped)
{
    // IsLoading throws on a disposed item, so IsDisposed is asked first. If the current source
    // still loads, its end is still awaited and the callbacks stay.
    if (stopped && !IsDisposed() && !IsLoading()) {
        m_isEndAwaited = false;
        DropCallbacks();
    }
    return stopped;
}

void DataItemStateBase::DoServerBeacmeUnreachable()
{
    m_isOnlineCurrent = m_online->IsReady();
}

void DataItemStateBase::DoServerBecameReachable()
{
    if (!IsDisposed() && m_loadingStartedOffline && !m_online->IsReady())
        m_online->Load();
}

void DataItemStateBase::DoOnlineLoaded()
{
    m_isOnlineCurrent = true;
    // After a fallback the flag is true: the online source takes over without an event and the
    // flag is cleared. If the load began online, the flag is false and listeners are told.
    if (!std::exchange(m_loadingStartedOffline, false))
        EndAwaitedLoad(true);
}

void DataItemStateBase::DoOnlineLoadingFailed()
{
    m_isOnlineCurrent = false;
    m_loadingStartedOffline = true;
    // An offline source that is ready already will raise no event, so the end is reported here,
    // and a background failure nobody waits for stays silent.
    if (!m_offline->IsReady())
        m_offline->Load();
    else if (m_isEndAwaited)
        EndAwaitedLoad(true);
}

void DataItemStateBase::DoOfflineLoaded()
{
    EndAwaitedLoad(true);
}

void DataItemStateBase::DoOfflineLoadingFailed()
{
    Debugger::AutoLog(Debugging::E_QEL_00001_NOT_IMPLEMENTED);
    // The online source may have come back in the meantime.
    EndAwaitedLoad(IsReady());
}

void DataItemStateBase::EndAwaitedLoad(bool success)
{
    // Cleared before the event, since a listener may call Load again and set it anew.
    m_isEndAwaited = false;
    if (success)
        OnLoadedHandler();
    else
        OnLoadingFailedHandler();
}

void DataItemStateBase::OnDispose()
{
    if (const auto auth = Runtime::Find<IAuth>()) {
        auth->OnServerBeacmeUnreachable.Remove(this, &DataItemStateBase::DoServerBeacmeUnreachable);
        auth->OnServerBecameReachable.Remove(this, &DataItemStateBase::DoServerBecameReachable);
    }
    // Disposal also drops this item's handlers from the sources.
    m_online->Dispose();
    m_offline->Dispose();
    DataItemBase::OnDispose();
}

} // namespace orbisk::qel3
