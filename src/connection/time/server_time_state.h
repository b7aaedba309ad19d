#pragma once

#include "connection/time/time_source.h"
#include "core/base/singleton.h"

#include <map>
#include <mutex>

namespace orbisk::qel3 {

/// The clock of whichever server is selected. While none is, it reads as not ready, at the zero date.
class ServerTimeState final : public Singleton<ServerTimeState>, public virtual ITime {
public:
    static std::shared_ptr<ITime> Shared() { return Runtime::GetShared<ServerTimeState>(); }

    /// The selected host's own clock, which is kept for good; null while no server is selected.
    std::shared_ptr<ITime> Current() const;

    bool IsServerTimeValid() const override;
    DateTime Value() const override;
    DateTime LastRequestTime() const override;

    bool IsReady() const override;
    bool IsLoading() const override;
    float Progress01() const override;
    /// Without a selected server both log a coded exception, and call nothing back.
    void Load() override;
    void Load(const Loaded<ITime>& success, const LoadingFailed<ITime>& fail) override;
    bool Abort() override;

    /// Only logs: everybody shares this object, so no holder may end it.
    void Dispose() override;

private:
    template <class Result, class Member>
    Result Ask(Member member) const;
    template <class... Args>
    void Relay(Event<ITime&, Args...>& from, Event<ITime&, Args...>& to);
    std::shared_ptr<ITime> ClockOf(const std::string& host);

    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<ITime>> m_times;
};

} // namespace orbisk::qel3
