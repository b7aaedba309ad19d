#include "school_server/wire/fault_injector.h"

#include <fmt/format.h>

namespace orbisk::school {
namespace {

Response Throttled(double seconds)
{
    Response response =
        Response::Detail(429, fmt::format("Request was throttled. Expected available in {:.1f} seconds.", seconds));
    response.headers.emplace_back("Retry-After", fmt::format("{:.0f}", std::ceil(seconds)));
    return response;
}

} // namespace

Answer FaultInjector::Pass(const Request& request, std::stop_token stop, const std::function<Answer()>& serve)
{
    if (auto response = AskHook(request)) {
        return {std::move(response)};
    }
    const std::optional<Fault> fault = TakeFaultAndWait(request, stop);
    if (stop.stop_requested()) {
        return {};
    }
    if (!fault) {
        return serve();
    }
    switch (fault->kind) {
    case Fault::Kind::Fail:
        return {Response::Detail(fault->status, "The request was made to fail.")};
    case Fault::Kind::Throttle:
        return {Throttled(fault->retryAfter)};
    case Fault::Kind::Garble:
        return {Response{.body = fault->body}};
    case Fault::Kind::Hang:
        return serve();
    case Fault::Kind::Withhold:
        return {std::nullopt, serve().afterwards};
    case Fault::Kind::Flood:
        m_pusher(request, fault->pushes, fault->floodSize);
        return serve();
    case Fault::Kind::Forge:
        m_pusher(request, fault->pushes, fault->pushes.size());
        return serve();
    case Fault::Kind::Drop:
        break;
    }
    return {};
}

std::optional<Response> FaultInjector::AskHook(const Request& request) const
{
    std::unique_lock lock(m_mutex);
    const auto hook = m_hook;
    lock.unlock();
    return hook && *hook ? (*hook)(request) : std::nullopt;
}

std::optional<Fault> FaultInjector::TakeFaultAndWait(const Request& request, std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    std::optional<Fault> fault;
    const auto found = std::ranges::find_if(m_faults, [&](const Fault& each) { return each.Matches(request); });
    if (found != m_faults.end()) {
        fault = *found;
        if (found->times != Fault::ALWAYS && --found->times <= 0) {
            m_faults.erase(found);
        }
    }

    if (fault && fault->kind == Fault::Kind::Hang) {
        ++m_hung;
        if (!m_changed.wait(lock, stop, [this, seen = m_releases] { return m_releases != seen; })) {
            --m_hung;
        }
    } else if (const auto delay = m_delay; delay.count() > 0) {
        m_changed.wait_for(lock, stop, delay, [&] { return m_delay != delay; });
    }
    return fault;
}

void FaultInjector::SetHook(Hook hook)
{
    const std::scoped_lock lock(m_mutex);
    m_hook = std::make_shared<Hook>(std::move(hook));
}

void FaultInjector::SetDelay(std::chrono::milliseconds delay)
{
    const std::scoped_lock lock(m_mutex);
    m_delay = delay;
    m_changed.notify_all();
}

void FaultInjector::Add(Fault fault)
{
    const std::scoped_lock lock(m_mutex);
    m_faults.push_back(std::move(fault));
}

void FaultInjector::Clear()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_faults.clear();
    }
    ReleaseHung();
}

int FaultInjector::HungCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_hung;
}

void FaultInjector::ReleaseHung()
{
    const std::scoped_lock lock(m_mutex);
    ++m_releases;
    m_hung = 0;
    m_changed.notify_all();
}

} // namespace orbisk::school
