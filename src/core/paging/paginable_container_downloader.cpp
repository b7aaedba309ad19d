#include "core/paging/paginable_container_downloader.h"

#include "core/paging/answer_parsing.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"

namespace orbisk::qel3 {

PaginableJsonContainerDownloader::PaginableJsonContainerDownloader(PaginableFilter filter, bool isAuthorizedRequest,
                                                                   bool ignoreMaintenanceSchedule)
    : Filter(std::move(filter)), m_mode{isAuthorizedRequest, ignoreMaintenanceSchedule}
{}

void PaginableJsonContainerDownloader::PrepareLoading()
{
    m_received = 0;
    DataItem::PrepareLoading();
}

void PaginableJsonContainerDownloader::DoLoad()
{
    Send(ContainerRequests::PaginatedFind(Filter.ToQuery()), m_mode);
}

void PaginableJsonContainerDownloader::DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return ReportFailure(request, response);

    ParseAnswer(response, {this, [this, response, generation = LoadGeneration()](const ParsedAnswer& page) {
                               if (generation != LoadGeneration() || !IsLoading())
                                   return;
                               try {
                                   TakePage(page ? *page : ParseJson(response->Text()));
                               } catch (...) {
                                   // Parsed away, the page fails the load here rather than in the answer's turn.
                                   if (generation == LoadGeneration() && IsLoading())
                                       SetIsReady(false);
                                   throw;
                               }
                           }});
}

void PaginableJsonContainerDownloader::TakePage(const Json& page)
{
    const std::size_t results = AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS)).size();
    // The search reads on to its last page, so the next is asked for before this one is handed on, and its answer is
    // on its way meanwhile. One that the limit leaves unread is not asked for.
    const auto next = ReadOptional<std::string>(page, Constants::RESPONSE_FIELD_NEXT);
    const bool readsOn = next && !(MaxContainers && std::cmp_greater_equal(m_received + results, *MaxContainers));
    if (readsOn)
        Send(Make<HttpRequest>(Helper::LinkOnSelectedServer(*next)), m_mode);
    if (TakeResults(page) && !readsOn)
        SetIsReady(true);
}

bool PaginableJsonContainerDownloader::Abort()
{
    DropAhead();
    return DataItem::Abort();
}

void PaginableJsonContainerDownloader::SetIsReady(bool ready)
{
    DropAhead();
    DataItem::SetIsReady(ready);
}

void PaginableJsonContainerDownloader::DropAhead()
{
    // Forgotten first: the sender may end a request that has not left yet inside the call.
    for (const auto& request : Requests()) {
        ForgetRequest(request);
        Auth::Instance().AbortRequest(request);
    }
}

bool PaginableJsonContainerDownloader::TakeResults(const Json& page)
{
    const unsigned generation = LoadGeneration();
    const auto isCurrent = [&] { return LoadGeneration() == generation; };

    const int count = Read<int>(page, Constants::RESPONSE_FIELD_COUNT);
    for (const Json& container : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS))) {
        if (IsLimitReached() || !isCurrent())
            break;
        ++m_received;
        // A count of zero or less beside results is the server's fault; the progress would be infinite or negative,
        // so it stays where it was until the load ends.
        if (count > 0)
            SetProgress01(static_cast<float>(m_received) / static_cast<float>(count));
        if (isCurrent())
            DoOnContainerLoaded(container);
        if (isCurrent())
            OnLoadingProgressHandler(&container);
    }
    return isCurrent();
}

void PaginableJsonContainerDownloader::DoOnContainerLoaded(const Json& container)
{
    OnJsonContainerLoaded.Raise(container);
}

bool PaginableJsonContainerDownloader::IsLimitReached() const
{
    return MaxContainers && std::cmp_greater_equal(m_received, *MaxContainers);
}

void PaginableJsonContainerDownloader::ReportFailure(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    const std::source_location& origin = Filter.Origin();
    // Built first: a listener may start the next load.
    const std::string message = Format(
        "Loading containers failed. Request: {0}. Reason: {1}.\n\nCalled from:\n{2} ({3}:{4})", request->GetUri(),
        response ? response->Text() : "", origin.function_name(), origin.file_name(), origin.line());
    SetIsReady(false);
    LogError(message);
}

} // namespace orbisk::qel3
