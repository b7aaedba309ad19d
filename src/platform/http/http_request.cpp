/*
 * Holds one request from its set-up to its ending. Setters fill the message, which no lock guards,
 * while the state, flight number, response and error text are shared between threads under one
 * mutex. BeginFlight opens a flight, MarkProcessing notes that work has begun, and Complete closes
 * the flight, stores the outcome and runs the handlers.
 */
#include "platform/http/http_request.h"

#include "platform/errors.h"
#include "platform/http/http_client.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"

namespace orbisk {

std::string_view ToString(HttpMethod method)
{
    static constexpr std::array NAMES = {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};
    // The names stand in the order of the enumerators, so Post, at index 2, gives "POST"; at()
    // throws for a value past the end.
    return NAMES.at(static_cast<std::size_t>(method));
}

HttpRequest::HttpRequest(Uri uri, HttpMethod method, HttpCallback onFinished) : m_message{std::move(uri), method}
{
    OnFinished.Add(onFinished);
}

void HttpRequest::AddField(std::string name, std::string value)
{
    m_message.fields.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::SetInspector(HttpCallback inspector)
{
    const std::scoped_lock lock(m_mutex);
    m_inspector = std::move(inspector);
}

HttpRequestState HttpRequest::State() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state;
}

bool HttpRequest::IsInFlight() const
{
    const std::scoped_lock lock(m_mutex);
    return m_flight != 0;
}

bool HttpRequest::IsNetworkFailure() const
{
    using enum HttpRequestState;
    const HttpRequestState state = State();
    return state == HttpRequestState::Error || state == ConnectionTimedOut || state == TimedOut;
}

HttpResponsePtr HttpRequest::Response() const
{
    const std::scoped_lock lock(m_mutex);
    return m_response;
}

std::string HttpRequest::ErrorText() const
{
    const std::scoped_lock lock(m_mutex);
    return m_errorText;
}

void HttpRequest::Send()
{
    const HttpRequestPtr self = SharedFrom(this);
    if (!self)
        throw InvalidOperationError("An HTTP request must be created with Make");
    if (!Runtime::IsClosing())
        HttpClient::Instance().Send(self);
}

void HttpRequest::Abort()
{
    std::unique_lock lock(m_mutex);
    const std::uint64_t flight = m_flight;
    if (flight == 0)
        return;
    // The flight number stays set, so IsInFlight() remains true and BeginFlight refuses a new send
    // until Complete has run.
    m_state = HttpRequestState::Aborted;
    lock.unlock();

    if (const auto client = Runtime::Find<HttpClient>())
        client->Cancel(flight);
}

void HttpRequest::Dispose()
{
    // Emptied first, so that the ending which Abort brings about finds no handler.
    OnFinished.Clear();
    OnFragment.Clear();
    OnProgress.Clear();
    Abort();
    const std::scoped_lock lock(m_mutex);
    m_isDisposed = true;
}

bool HttpRequest::IsDisposed() const
{
    const std::scoped_lock lock(m_mutex);
    return m_isDisposed;
}

void HttpRequest::Complete(HttpRequestState state, HttpResponsePtr response, std::string errorText)
{
    std::unique_lock lock(m_mutex);
    // Cleared before the handlers run, so that one of them may send the request again without
    // BeginFlight throwing.
    m_flight = 0;
    m_state = state;
    m_response = response;
    m_errorText = std::move(errorText);
    const HttpCallback inspector = state == HttpRequestState::Initial ? nullptr : m_inspector;
    // The mutex is not recursive: a handler that called State() or Send() while it is held would
    // lock up.
    lock.unlock();

    const HttpRequestPtr self = SharedFrom(this);
    Guarded("Inspecting an HTTP answer", [&] { inspector(self, response); });
    OnFinished.Raise(self, response);
}

void HttpRequest::Refuse()
{
    Complete(HttpRequestState::Initial, nullptr);
}

void HttpRequest::BeginFlight(std::uint64_t flight)
{
    const std::scoped_lock lock(m_mutex);
    if (m_flight != 0)
        throw InvalidOperationError("The HTTP request is already in flight");
    m_flight = flight;
    m_state = HttpRequestState::Queued;
    m_response = nullptr;
    m_errorText.clear();
}

void HttpRequest::MarkProcessing()
{
    const std::scoped_lock lock(m_mutex);
    // Only a queued request moves on, so a late notice cannot overwrite Aborted.
    if (m_state == HttpRequestState::Queued)
        m_state = HttpRequestState::Processing;
}

} // namespace orbisk
