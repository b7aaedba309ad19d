#pragma once

#include "school_server/wire/connection.h"
#include "school_server/wire/fault.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace orbisk::school {

/// Stands between the wire and the service, and makes the trouble that it was told to. Any thread may call it.
class FaultInjector {
public:
    using Hook = std::function<std::optional<Response>(const Request&)>;
    /// Sends `count` pushes to the device that made the request, cycling through `texts`.
    using Pusher = std::function<void(const Request&, const std::vector<std::string>& texts, std::size_t count)>;

    explicit FaultInjector(Pusher pusher) : m_pusher(std::move(pusher)) {}

    /// Delays the request, and calls `serve` unless the hook or a fault takes its place.
    Answer Pass(const Request& request, std::stop_token stop, const std::function<Answer()>& serve);

    void SetHook(Hook hook);
    void SetDelay(std::chrono::milliseconds delay);
    void Add(Fault fault);
    void Clear();
    int HungCount() const;
    void ReleaseHung();

private:
    std::optional<Response> AskHook(const Request& request) const;
    std::optional<Fault> TakeFaultAndWait(const Request& request, std::stop_token stop);

    const Pusher m_pusher;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::shared_ptr<Hook> m_hook; ///< Shared, so that it keeps its state and can be replaced while it runs.
    std::chrono::milliseconds m_delay{};
    std::vector<Fault> m_faults;
    int m_hung = 0;
    int m_releases = 0;
};

} // namespace orbisk::school
