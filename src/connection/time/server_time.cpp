#include "connection/time/server_time.h"

#include "connection/servers/server_selector.h"
#include "core/service/constants.h"
#include "platform/http/http_request.h"
#include "platform/log.h"

namespace orbisk::qel3 {

DateTime ServerTime::UnixTimeStampToDateTime(int seconds, DateTimeKind kind)
{
    switch (kind) {
    case DateTimeKind::Unspecified:
    case DateTimeKind::Utc:
        return DateTime::FromUnixSeconds(seconds);
    case DateTimeKind::Local:
        return DateTime::FromUnixSeconds(seconds).ToLocalTime();
    }
    return DateTime::UnixEpoch();
}

bool ServerTime::IsServerTimeValid() const
{
    return Checked(m_isServerTimeValid);
}

DateTime ServerTime::Value() const
{
    CheckDisposed();
    const DateTime now = DateTime::Now();
    const std::scoped_lock lock(m_mutex);
    // Before the first answer the sum can fall short of the zero date, if the device's clock was set back.
    return DateTime(std::max<std::int64_t>(m_serverTime.Ticks() + (now - m_requestTime).Ticks(), 0),
                    m_serverTime.Kind());
}

DateTime ServerTime::LastRequestTime() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_requestTime);
}

void ServerTime::AfterConstruction()
{
    ServerSelector::Instance().OnSelected.Add(this, &ServerTime::DoOnServerSelected);
}

void ServerTime::DoLoad()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_requestTime = DateTime::Now();
    }

    // Not one of the load's own requests: an answer that comes after an abort is still a good reading.
    DropRequest();
    m_request = Make<HttpRequest>(Uri(Constants::GET_SERVER_TIME));
    m_request->OnFinished.Add(this, &ServerTime::DoOnLoaded);
    Auth::Instance().Send(m_request, {.authorized = false, .ignoreMaintenance = true});
}

void ServerTime::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    // The answer to a throttled request's second send would be set against the time of its first.
    DropRequest();

    const Json body = IsSuccess(response) ? TryParseJson(response->Text()).value_or(Json()) : Json();
    const Json* seconds = FindMember(body, "tik");
    const bool isRead = seconds && IsInt(*seconds);
    if (isRead) {
        const std::scoped_lock lock(m_mutex);
        m_serverTime = UnixTimeStampToDateTime(As<int>(*seconds));
    } else if (IsSuccess(response)) {
        LogWarning("The server's time is unreadable: " + response->Text());
    }
    SetIsReady(isRead);
}

void ServerTime::SetIsReady(bool ready)
{
    m_isServerTimeValid = ready;
    DataItem::SetIsReady(ready);
}

void ServerTime::OnDispose()
{
    DropRequest();
    ServerSelector::Instance().OnSelected.RemoveAll(this);
    DataItem::OnDispose();
}

void ServerTime::DoOnServerSelected()
{
    SetIsReady(false);
}

void ServerTime::DropRequest()
{
    if (const HttpRequestPtr request = std::exchange(m_request, nullptr))
        request->Dispose();
}

} // namespace orbisk::qel3
