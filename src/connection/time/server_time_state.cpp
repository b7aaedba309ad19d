/*
 * Stands in for the clock of the selected host: readings and loading calls go to that clock, which
 * is made the first time its host is asked for and then stays in a map. Its events are raised
 * again from here while it is the selected one, so a subscriber to this object need not follow the
 * selection.
 */
#include "connection/time/server_time_state.h"

#include "connection/servers/server_selector.h"
#include "connection/time/server_time.h"
#include "core/log/debugger.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {

std::shared_ptr<ITime> ServerTimeState::Current() const
{
    const ServerSelector& selector = ServerSelector::Instance();
    // Making a clock on first use changes nothing that a reader could tell.
    return selector.IsSelected() ? const_cast<ServerTimeState*>(this)->ClockOf(selector.Current().Host) : nullptr;
}

template <class Result, class Member>
Result ServerTimeState::Ask(Member member) const
{
    const auto clock = Current();
    // Without a clock this is the result type's default: false for the flags and for `Abort`, 0
    // for the progress, the zero date for the readings.
    return clock ? std::invoke(member, *clock) : Result();
}

bool ServerTimeState::IsServerTimeValid() const
{
    return Ask<bool>(&ITime::IsServerTimeValid);
}

DateTime ServerTimeState::Value() const
{
    return Ask<DateTime>(&ITime::Value);
}

DateTime ServerTimeState::LastRequestTime() const
{
    return Ask<DateTime>(&ITime::LastRequestTime);
}

bool ServerTimeState::IsReady() const
{
    return Ask<bool>(&ITime::IsReady);
}

bool ServerTimeState::IsLoading() const
{
    return Ask<bool>(&ITime::IsLoading);
}

float ServerTimeState::Progress01() const
{
    return Ask<float>(&ITime::Progress01);
}

bool ServerTimeState::Abort()
{
    return Ask<bool>(&ITime::Abort);
}

void ServerTimeState::Load()
{
    Load(nullptr, nullptr);
}

void ServerTimeState::Load(const Loaded<ITime>& success, const LoadingFailed<ITime>& fail)
{
    if (const auto clock = Current())
        clock->Load(success, fail);
    else
        Debugger::AutoLog(Debugging::X_QEL_00003_SERVER_SELECTOR_SERVER_NOT_SELECTED);
}

void ServerTimeState::Dispose()
{
    Debugger::AutoLog(Format(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH, "ServerTimeState",
                             std::hash<const void*>{}(this)));
}

template <class... Args>
void ServerTimeState::Relay(Event<ITime&, Args...>& from, Event<ITime&, Args...>& to)
{
    from.Add(this, [this, &to](ITime& sender, Args... args) {
        // Decided when the event arrives: if host A finishes loading after host B was selected,
        // its event is dropped. Handlers receive this object as the sender, not the inner clock.
        if (&sender == Current().get())
            to.Raise(*this, args...);
    });
}

std::shared_ptr<ITime> ServerTimeState::ClockOf(const std::string& host)
{
    std::unique_lock lock(m_mutex);
    if (const auto found = m_times.find(host); found != m_times.end())
        return found->second;
    lock.unlock();

    // Made outside the lock, because a new clock asks the runtime for the server selector.
    const std::shared_ptr<ITime> clock = Make<OnceLoadingServerTime>();
    // The relays are tied before the clock enters the map, so no other caller can start a load
    // whose events would go unheard.
    Relay(clock->OnLoadingStarted, OnLoadingStarted);
    Relay(clock->OnLoaded, OnLoaded);
    Relay(clock->OnLoadingFailed, OnLoadingFailed);
    Relay(clock->OnLoadingProgress, OnLoadingProgress);
    lock.lock();
    // Two threads may both miss the same host and each make a clock. The first one stored wins,
    // and both calls return it.
    return m_times.try_emplace(host, clock).first->second;
}

} // namespace orbisk::qel3
