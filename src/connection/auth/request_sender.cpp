/*
 * Sends requests and handles how they end. `Send` checks the gate, prepares the address and
 * attaches an inspector, then sends the request or parks it if it is a later search page beyond
 * the limit. When a request ends, the inspector calls `HandleRequest`, which frees its place,
 * updates reachability and, for an error, may start a delayed resend through `Send`. `m_mutex`
 * guards only `m_active`; the page queues and the cancellation count belong to the main thread.
 */
#include "connection/auth/request_sender.h"

#include "core/log/debugger.h"
#include "core/log/service_notices.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "core/service/maintenance_state.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "platform/text/pattern.h"
#include "platform/text/unicode.h"

namespace orbisk::qel3 {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr std::size_t LATER_PAGES_AT_ONCE = 4;

/// A page of a search other than its first, asked in the address or in the form.
bool IsLaterPage(const HttpRequest& request)
{
    if (!request.GetUri().Path().ends_with("containers/paginated_find/"))
        return false;
    const auto isLater = [](const auto& field) { return field.first == "offset" && field.second != "0"; };
    return std::ranges::any_of(DecodeForm(request.GetUri().Query()), isLater) ||
           std::ranges::any_of(request.Fields(), isLater);
}

/// The server's own words for an error; empty if the body has none.
std::string ErrorDetails(const HttpResponse& response)
{
    // `detail` wins over the first of the `non_field_errors`. An exception on the way leaves the
    // details empty, so the error is still reported, but without a resend or a countdown.
    try {
        const Json body = ParseJson(response.Text());
        std::string details = ReadOr<std::string>(body, Constants::RESPONSE_FIELD_DETAIL, "");
        return details.empty() ? As<std::string>(AsArray(Member(body, "non_field_errors")).at(0)) : details;
    } catch (const std::exception& error) {
        Debugger::Log(std::string("RestError: ") + error.what());
        return {};
    }
}

/// The wait that a throttling answer asks for, in whole seconds; zero for any other error.
Seconds ThrottlingDelay(const std::string& details)
{
    static const Pattern DELAY(R"(available in (\d*\.?\d*) second)");
    const auto groups = DELAY.Find(details);
    // Rounded up so that the resend does not come early: "available in 2.3 seconds" gives 3.
    return Seconds(groups ? std::ceil(TryParseNumber<double>(groups->at(1)).value_or(0)) : 0);
}

} // namespace

std::optional<int> ThrottlingCountdown(std::string_view details)
{
    // Counted in UTF-16 units, as the server counts them.
    constexpr std::size_t NUMBER_AT = 45;
    constexpr std::size_t NUMBER_WIDTH = 5;
    // Trailing blanks are cut so that they cannot help fill the 50 units required below; a blank
    // text becomes empty and gives nothing.
    const std::size_t end = details.find_last_not_of(" \t\n\v\f\r");
    const std::u16string words = ToUtf16(details.substr(0, end == std::string_view::npos ? 0 : end + 1));
    if (words.size() < NUMBER_AT + NUMBER_WIDTH)
        return std::nullopt;
    // In "Request was throttled. Expected available in 30.0 seconds." units 45 to 49 are "30.0 ",
    // and reading stops at the point with 30. Five digits at most keep `seconds` within an int.
    const std::u16string piece = words.substr(NUMBER_AT, NUMBER_WIDTH);

    // Only the leading digits count, so that "30 seconds" reads as well as "30.0".
    int seconds = 0;
    std::size_t digits = 0;
    for (; digits < piece.size() && piece[digits] >= u'0' && piece[digits] <= u'9'; ++digits)
        seconds = seconds * 10 + (piece[digits] - u'0');
    if (digits == 0)
        return std::nullopt;
    return seconds;
}

void RequestSender::Send(const HttpRequestPtr& request, bool ignoreMaintenance)
{
    request->SetCookiesEnabled(false);
    Helper::AddUserAgentHeader(*request);
    if (!ignoreMaintenance && !IsGateOpen()) {
        request->Refuse();
        return;
    }

    request->SetUri(Helper::PrepareURI(request->GetUri()));
    if constexpr (Constants::QEL_DEBUG_CONSOLE)
        LogInfo("Send request: " + request->GetUri().ToString());

    // The inspector keeps the count as it was at the send. If `CancelResends` has raised it by the
    // time the answer comes, the two differ and a throttled request gets no resend.
    request->SetInspector(
        {this, [this, atSend = m_cancellations](const HttpRequestPtr& ended, const HttpResponsePtr& response) {
             HandleRequest(ended, response, atSend == m_cancellations);
         }});
    if (IsLaterPage(*request)) {
        if (m_pagesInFlight.size() >= LATER_PAGES_AT_ONCE) {
            // Listed as active though not yet sent, so that `Abort` finds it; `MakeRoom` sends it
            // later.
            m_waitingPages.push_back(request);
            const std::scoped_lock lock(m_mutex);
            m_active.push_back(request);
            return;
        }
        m_pagesInFlight.push_back(request);
    }
    request->Send();
    const std::scoped_lock lock(m_mutex);
    m_active.push_back(request);
}

void RequestSender::MakeRoom(const HttpRequestPtr& ended)
{
    std::erase(m_pagesInFlight, ended);
    while (m_pagesInFlight.size() < LATER_PAGES_AT_ONCE && !m_waitingPages.empty()) {
        // Taken from the back: with offsets 40, 60 and 80 queued in that order, 80 goes first.
        const HttpRequestPtr next = m_waitingPages.back();
        m_waitingPages.pop_back();
        if (next->IsDisposed()) {
            Unlist(next);
            continue;
        }
        m_pagesInFlight.push_back(next);
        next->Send();
    }
}

bool RequestSender::Abort(const HttpRequestPtr& request)
{
    if (!Unlist(request))
        return false;
    // Removed first, so that the abort is not handled as a failed request. `HandleRequest` then no
    // longer frees the page's place, which is why `MakeRoom` is called below.
    request->SetInspector(nullptr);
    if (std::erase(m_waitingPages, request) > 0) {
        // Still waiting, so there is no transfer to abort and no place to free; it is completed by
        // hand instead.
        request->Complete(HttpRequestState::Aborted, nullptr);
        return true;
    }
    request->Abort();
    MakeRoom(request);
    return true;
}

std::vector<HttpRequestPtr> RequestSender::Active() const
{
    const std::scoped_lock lock(m_mutex);
    return m_active;
}

void RequestSender::CancelResends()
{
    ++m_cancellations;
    m_resends.StopAll();
}

bool RequestSender::IsGateOpen() const
{
    // Stays so if no state is provided, which keeps the gate shut: only `Open` lets a request
    // pass.
    MaintenanceGate gate = MaintenanceGate::NotLoaded;
    try {
        if (const auto state = Runtime::Find<IMaintenanceState>())
            gate = state->Gate();
    } catch (const ObjectDisposedError& error) {
        LogWarning(std::string("PrepareURIAndSendRequest: MaintenanceSchedule alredy disposed: ") + error.what());
        return false;
    }

    if (gate == MaintenanceGate::InProgress)
        LogWarning(Format(Debugging::E_QEL_00014_SERVER_MAINTENANCE_IN_PROCESS__0_HOST, m_auth.Host()));
    else if (gate == MaintenanceGate::NotLoaded)
        Debugger::AutoLog(Debugging::E_QEL_00013_SERVER_MAINTENANCE_DATA_NOT_LOADED);
    return gate == MaintenanceGate::Open;
}

bool RequestSender::Unlist(const HttpRequestPtr& request)
{
    const std::scoped_lock lock(m_mutex);
    return std::erase(m_active, request) > 0;
}

void RequestSender::HandleRequest(const HttpRequestPtr& request, const HttpResponsePtr& response, bool mayResend)
{
    // Done before the outcome is looked at, so that a failed page also gives up its place and a
    // waiting one can follow.
    Unlist(request);
    MakeRoom(request);
    if (!response) {
        if (request->IsNetworkFailure()) {
            // Each request that gets no answer is named, whichever of them found the server gone first. The query is
            // left out, as it may carry a token.
            const Uri& address = request->GetUri();
            LogWarning(Format("No answer from {0}{1}: {2}", address.Authority(), address.Path(), request->ErrorText()));
            m_reachability.NoteNetworkFailure(request);
        } else {
            LogWarning("Server became unreachable because with state = " + EnumName(request->State()));
        }
        return;
    }

    m_reachability.NoteAnswer();
    if (response->StatusCode() < FIRST_ERROR_STATUS)
        return;

    const std::string address = request->GetUri().ToString();
    Debugger::DeepLog("AuthDefault.HandleRequest.q.Uri.AbsoluteUri==" + address);
    const std::string details = ErrorDetails(*response);
    // Decided by the wording, not by the status: an error answer that names a wait of a second or
    // more is sent again, unless resends were cancelled since.
    if (const Seconds delay = ThrottlingDelay(details); delay >= 1s && mayResend)
        m_resends.Start(ReloadAfterThrottling(delay, request));
    if (response->StatusCode() == HTTP_TOO_MANY_REQUESTS) {
        Debugger::AutoLog(Format(Debugging::E_QEL_00004_UNEXPECTED_HTTP_RESPONSE_CODE__0_CODE__1_DETAILS,
                                 response->StatusCode(), details));
        if (const auto seconds = ThrottlingCountdown(details))
            ServiceNotices::Throttled(*seconds);
    }
    LogWarning(Format("RestError:{0}\n{1}\n{2}", details.empty() ? " no details" : details, address, response->Text()));
    OnErrorAnswer.Raise(response);
}

// Takes the request by value, as a reference could dangle once the coroutine is suspended.
Task RequestSender::ReloadAfterThrottling(Seconds delay, HttpRequestPtr request)
{
    co_await WaitUnscaled(delay);
    // It may have been disposed meanwhile, as `LoginAttempt::Begin` does to an earlier password
    // request, or be under way again. The resend obeys the gate even if the first send ignored it.
    if (!request->IsDisposed() && !request->IsInFlight())
        Send(request, false);
}

} // namespace orbisk::qel3
