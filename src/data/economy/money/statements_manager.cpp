#include "data/economy/money/statements_manager.h"

#include "connection/time/server_time_state.h"
#include "core/containers/json_container.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/rest_error.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/numeric/wrapping.h"

namespace orbisk::qel3 {

namespace {

constexpr char DATE_PATTERN[] = "yyyy-MM-ddTHH:mm:ss.ffffffZ";
constexpr TimeSpan DEFAULT_WINDOW{TimeSpan::TICKS_PER_DAY};

} // namespace

StatementsPageLoadedArgs::StatementsPageLoadedArgs(Receipts receipts, int pageNumber, int totalPages)
    : m_receipts(std::move(receipts)), m_pageNumber(pageNumber), m_totalPages(totalPages)
{
    std::ranges::sort(m_receipts, {}, &IReceipt::Date);
}

void StatementsManager::OnConstruct()
{
    m_to = ServerTimeState::Instance().Value();
    // A clock that has not been loaded reads as the zero date, which has no day before it.
    m_from = std::max(m_to, DateTime::MinValue() + DEFAULT_WINDOW) - DEFAULT_WINDOW;
}

template <class T>
void StatementsManager::Change(T& setting, T value)
{
    if (std::exchange(setting, value) == value)
        return;
    for (const auto& [request, number] : std::exchange(m_pagesInFlight, {}))
        request->Abort();
}

void StatementsManager::SetFrom(DateTime from)
{
    Change(m_from, from);
}

void StatementsManager::SetTo(DateTime to)
{
    Change(m_to, to);
}

void StatementsManager::SetPageSize(int size)
{
    if (size < 1)
        throw OutOfRangeError("A page holds at least one receipt");
    Change(m_pageSize, size);
}

void StatementsManager::LoadPage(int number)
{
    if (OnStatementsPageLoaded.IsEmpty())
        throw InvalidOperationError("Nobody listens for statements");

    const HttpRequestPtr request = ContainerRequests::PaginatedFind({
        {"limit", std::to_string(m_pageSize)},
        {"offset", std::to_string(m_pageSize * (std::int64_t{number} - 1))},
        {"last_modified__gt", m_from.ToString(DATE_PATTERN)},
        {"last_modified__lt", m_to.ToString(DATE_PATTERN)},
        {"owner__username", Auth::Instance().Username()},
        {"type", std::to_string(static_cast<int>(ContainerType::Receipt))},
    });
    request->OnFinished.Add(this, &StatementsManager::DoOnPageLoaded);
    // The gate can refuse inside the send, so the entry has to exist first.
    m_pagesInFlight[request] = number;
    Auth::Instance().Send(request);
}

void StatementsManager::DoOnPageLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    const auto inFlight = m_pagesInFlight.extract(request);
    if (!inFlight)
        return Debugger::Warning(Debugging::W_00000_GENERAL);
    if (!IsSuccess(response))
        return RestErrorWarning(request, response, "(statements)");

    // A page that cannot be read is dropped like a failed one, rather than thrown at the HTTP layer.
    StatementsPageLoadedArgs::Receipts receipts;
    int totalPages = 0;
    const bool isRead = Guarded("reading a statements page", [&] {
        const Json page = ParseJson(response->Text());
        for (const Json& envelope : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS)))
            receipts.push_back(Make<JsonContainer<ReceiptPayload>>(envelope)->Payload());
        totalPages = WrappingAdd(Read<int>(page, Constants::RESPONSE_FIELD_COUNT) / m_pageSize, 1);
    });
    if (isRead)
        OnStatementsPageLoaded.Raise({std::move(receipts), inFlight.mapped(), totalPages});
}

} // namespace orbisk::qel3
