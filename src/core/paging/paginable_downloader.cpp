#include "core/paging/paginable_downloader.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {
namespace {

using Constants::FIND_PARAM_LIMIT;
using Constants::FIND_PARAM_OFFSET;

void CheckPageSize(int pageSize)
{
    if (pageSize < 1)
        throw OutOfRangeError(
            Format(Debugging::X_00003_PARAMETER_CAN_NOT_BE_LESS_THAN__0_VALUE__1_PARAM, 1, "pageSize"));
}

} // namespace

int PaginableDownloaderBase::PageNumber() const
{
    CheckDisposed();
    return m_currentPageNumber;
}

int PaginableDownloaderBase::Count() const
{
    CheckDisposed();
    return m_pagesCount;
}

int PaginableDownloaderBase::ItemsCount() const
{
    CheckDisposed();
    return m_itemsCount;
}

bool PaginableDownloaderBase::IsPageLoaded(int number) const
{
    CheckDisposed();
    return m_pages.contains(number);
}

bool PaginableDownloaderBase::MoveTo(int number)
{
    if (!IsPageLoaded(number))
        return false;
    if (std::exchange(m_currentPageNumber, number) != number)
        m_currentPageGetterCalls = 0;
    return true;
}

const PaginableDownloaderBase::Page* PaginableDownloaderBase::ReadCurrentPage() const
{
    if (!IsPageLoaded(m_currentPageNumber))
        return nullptr;
    if (++m_currentPageGetterCalls > CURRENT_PAGE_GETTER_CALLS_CAUTION)
        Debugger::AutoLog(
            Format(Debugging::W_QEL_00009_TO_MANY_CALLS__0_DETAILS, "PaginableDownloader<T>.CurrentPage"));
    return &m_pages.at(m_currentPageNumber);
}

int PaginableDownloaderBase::FindPageWith(const void* item) const
{
    CheckDisposed();
    for (const int number : m_cache) {
        if (std::ranges::any_of(m_pages.at(number), [item](const auto& held) { return held.get() == item; }))
            return number;
    }
    return 0;
}

void PaginableDownloaderBase::Reinit(int pageSize, int cacheSize, std::vector<QELStringPair> parameters)
{
    CheckDisposed();
    CheckPageSize(pageSize);
    m_parameters = std::move(parameters);
    m_cacheSize = cacheSize;
    Reinit(pageSize);
}

void PaginableDownloaderBase::Reinit(int pageSize)
{
    CheckDisposed();
    CheckPageSize(pageSize);
    const auto limit = std::ranges::find(m_parameters, FIND_PARAM_LIMIT, &QELStringPair::Key);
    if (limit != m_parameters.end())
        limit->Value = std::to_string(pageSize);
    else
        m_parameters.push_back({FIND_PARAM_LIMIT, std::to_string(pageSize)});
    m_pageSize = pageSize;
    Clear();
}

void PaginableDownloaderBase::Reinit()
{
    Reinit(m_pageSize);
}

void PaginableDownloaderBase::Clear()
{
    m_pages.clear();
    m_cache.clear();
    m_currentPageNumber = m_pagesCount = m_itemsCount = 0;
    ++m_search;
    for (const auto& request : std::exchange(m_requests, {}))
        Auth::Instance().AbortRequest(request);
}

void PaginableDownloaderBase::Dispose()
{
    Disposable::Dispose();
    Debugger::AutoLog(Format(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH, TypeName(typeid(*this)),
                             std::hash<const void*>{}(this)));
}

void PaginableDownloaderBase::RequestPage(int number, Handlers handlers)
{
    UrlFields query{{FIND_PARAM_OFFSET, std::to_string(m_pageSize * (std::int64_t{number} - 1))}};
    for (const auto& parameter : m_parameters)
        query.emplace_back(parameter.Key, parameter.Value);
    Request(query, number, std::move(handlers));
}

void PaginableDownloaderBase::RequestPortion(int offset, int limit, Handlers handlers)
{
    UrlFields query{{FIND_PARAM_OFFSET, std::to_string(offset)}, {FIND_PARAM_LIMIT, std::to_string(limit)}};
    for (const auto& parameter : m_parameters) {
        if (parameter.Key != FIND_PARAM_LIMIT)
            query.emplace_back(parameter.Key, parameter.Value);
    }
    Request(query, std::nullopt, std::move(handlers));
}

void PaginableDownloaderBase::Request(const UrlFields& query, std::optional<int> number, Handlers handlers)
{
    CheckDisposed();
    const auto request = ContainerRequests::PaginatedFind(query);
    request->OnFinished.Add(this, [this, number, handlers = std::move(handlers),
                                   search = m_search](const HttpRequestPtr& finished, const HttpResponsePtr& response) {
        std::erase(m_requests, finished);
        OnAnswer(finished, search == m_search ? response : nullptr, number, handlers);
    });
    m_requests.push_back(request);
    Auth::Instance().Send(request);
}

void PaginableDownloaderBase::OnAnswer(const HttpRequestPtr& request, const HttpResponsePtr& response,
                                       std::optional<int> number, const Handlers& handlers)
{
    Page page;
    if (!IsSuccess(response) || !Guarded("Reading a page", [&] { page = TakeAnswer(response->Text(), number); })) {
        handlers.failed({number.value_or(0), response ? response->StatusCode() : -1});
    } else if (IsDisposed()) {
        LogInfo(Format("CAN'T RUN CALLBACK PAGINABLE BECAUSE OBJECT DISPOSED {0} w result {1}:{2}", request->GetUri(),
                       response->StatusCode(), response->Text()));
    } else {
        handlers.loaded(page, number.value_or(0));
    }
}

PaginableDownloaderBase::Page PaginableDownloaderBase::TakeAnswer(const std::string& text, std::optional<int> number)
{
    const Json answer = ParseJson(text);
    const int count = Read<int>(answer, Constants::RESPONSE_FIELD_COUNT);
    Page page;
    for (const Json& result : AsArray(Member(answer, Constants::RESPONSE_FIELD_RESULTS)))
        page.push_back(ReadItem(result));

    if (!number) {
        m_itemsCount = count;
        return page;
    }
    if (m_pagesCount == 0) {
        m_itemsCount = count;
        m_pagesCount = count / m_pageSize + (count % m_pageSize > 0 ? 1 : 0);
    }
    m_pages[*number] = page;
    RecalculateCache(*number);
    return page;
}

void PaginableDownloaderBase::RecalculateCache(int justLoadedPageNumber)
{
    if (m_cacheSize <= 0)
        return;
    std::erase(m_cache, justLoadedPageNumber);
    if (std::cmp_greater_equal(m_cache.size(), m_cacheSize)) {
        m_pages.erase(m_cache.front());
        m_cache.pop_front();
    }
    m_cache.push_back(justLoadedPageNumber);
}

} // namespace orbisk::qel3
