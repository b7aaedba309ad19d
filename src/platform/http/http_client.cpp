#include "platform/http/http_client.h"

#include "platform/http/transfer_loop.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/settings.h"

#include <fmt/format.h>

#include <future>

namespace orbisk {

HttpClient& HttpClient::Instance()
{
    return Runtime::Get<HttpClient>();
}

HttpClient::HttpClient()
    : m_mainLoop(MainLoop::Instance()), m_clock(Clock::Instance()), m_loop(std::make_unique<TransferLoop>())
{
    SetExtraCaFile(Settings::Instance().FindPath("server.ca_file").value_or(""));
    m_mainLoop.On(FramePhase::Posted).Add(this, &HttpClient::CancelOverdueFlights);
}

HttpClient::~HttpClient() = default;

void HttpClient::SetExtraCaFile(std::filesystem::path file)
{
    m_loop->SetExtraCaFile(file.string());
}

HttpResponsePtr HttpClient::Fetch(HttpMessage message, std::stop_token stop)
{
    const auto answer = std::make_shared<std::promise<HttpResponsePtr>>();
    std::future<HttpResponsePtr> future = answer->get_future();
    const TransferLoop::Id id = m_loop->NewId();
    m_loop->Start(id, WithCachePolicy(std::move(message)),
                  {.onEnded = [answer](TransferResult result) { answer->set_value(std::move(result.response)); }});
    const std::stop_callback cancel(stop, [this, id] { m_loop->Cancel(id); });
    return future.get();
}

std::size_t HttpClient::PendingCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_flights.size();
}

void HttpClient::Send(const HttpRequestPtr& request)
{
    const TransferLoop::Id id = m_loop->NewId();
    HttpMessage message = WithCachePolicy(request->Message());

    // The loop is a member and is joined first, so the I/O thread never sees this object half destroyed.
    TransferListener listener;
    listener.onStarted = [this, id] { MarkProcessing(id); };
    listener.onFragment = [this, id](std::string bytes, std::int64_t received, std::int64_t announced) {
        m_mainLoop.Post(
            {this, std::bind_front(&HttpClient::DeliverFragment, this, id, std::move(bytes), received, announced)});
    };
    listener.onEnded = [this, id](TransferResult result) {
        m_mainLoop.Post({this, std::bind_front(&HttpClient::DeliverResult, this, id, std::move(result))});
    };

    // One step under the lock, so that an abort on another thread cannot overtake the start.
    const std::scoped_lock lock(m_mutex);
    request->BeginFlight(id);
    const Seconds now = m_clock.Elapsed();
    const Seconds endBy = message.streamFragmentSize > 0 ? now + Seconds(message.limits.streamingTime)
                                                         : Seconds(std::numeric_limits<double>::infinity());
    m_flights.emplace(id, Flight{request, message.timeout, now + message.timeout, endBy});
    m_loop->Start(id, std::move(message), std::move(listener));
}

void HttpClient::Cancel(std::uint64_t flight)
{
    const std::scoped_lock lock(m_mutex);
    m_loop->Cancel(flight);
}

HttpMessage HttpClient::WithCachePolicy(HttpMessage message) const
{
    if (!m_isCachingEnabled && !message.headers.Contains("Cache-Control"))
        message.headers.Add("Cache-Control", "no-cache");
    return message;
}

void HttpClient::MarkProcessing(std::uint64_t flight)
{
    const std::scoped_lock lock(m_mutex);
    m_flights.at(flight).request->MarkProcessing();
}

void HttpClient::DeliverFragment(std::uint64_t flight, const std::string& bytes, std::int64_t received,
                                 std::int64_t announced)
{
    std::unique_lock lock(m_mutex);
    Flight& streamed = m_flights.at(flight);
    streamed.deadline = m_clock.Elapsed() + streamed.timeout;
    const HttpRequestPtr request = streamed.request;
    lock.unlock();

    if (request->State() != HttpRequestState::Aborted)
        request->OnFragment.Raise(bytes);
    if (request->State() != HttpRequestState::Aborted)
        request->OnProgress.Raise(received, announced);
}

void HttpClient::DeliverResult(std::uint64_t flight, const TransferResult& result)
{
    std::unique_lock lock(m_mutex);
    const Flight ended = std::move(m_flights.extract(flight).mapped());
    lock.unlock();

    // An abort wins over an answer that was already on its way to the main thread; an answer that came before the
    // time-out could stop it wins over the time-out.
    const HttpRequestPtr& request = ended.request;
    if (request->State() == HttpRequestState::Aborted)
        request->Complete(HttpRequestState::Aborted, nullptr);
    else if (!ended.overdueText.empty() && result.state == HttpRequestState::Aborted)
        request->Complete(HttpRequestState::TimedOut, nullptr, ended.overdueText);
    else
        request->Complete(result.state, result.response, result.errorText);
}

void HttpClient::CancelOverdueFlights()
{
    const Seconds now = m_clock.Elapsed();
    const std::scoped_lock lock(m_mutex);
    for (auto& [id, flight] : m_flights) {
        if (!flight.overdueText.empty())
            continue;
        if (now >= flight.endBy)
            flight.overdueText = fmt::format("The download took longer than {:g} s",
                                             Seconds(flight.request->Message().limits.streamingTime).count());
        else if (now >= flight.deadline)
            flight.overdueText = fmt::format("No answer within {:g} s", flight.timeout.count());
        else
            continue;
        m_loop->Cancel(id);
    }
}

} // namespace orbisk
