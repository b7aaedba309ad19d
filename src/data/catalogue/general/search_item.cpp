#include "data/catalogue/general/search_item.h"

#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_loop.h"

namespace orbisk::qel3 {
namespace {

// A thousand templates take tens of milliseconds to read. Read in slices of this, a page lets the frames, the input
// and the other answers come between; what is left of it goes to the back of the main loop's queue, ahead of the next
// page, which is asked for only once the last slice is read.
constexpr Seconds MOST_READING_AT_ONCE = 4ms;

} // namespace

HttpRequestPtr SearchItemBase::FirstPageRequest(UrlFields query, const UrlFields& after)
{
    query.emplace_back(Constants::FIND_PARAM_OFFSET, "0");
    query.emplace_back(Constants::FIND_PARAM_LIMIT, std::to_string(Constants::MAX_LIMIT_VALUE));
    query.insert(query.end(), after.begin(), after.end());
    return ContainerRequests::PaginatedFind(query);
}

void SearchItemBase::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);

    ReadPage(std::make_shared<const Json>(ParseJson(response->Text())), 0);
}

void SearchItemBase::ReadPage(std::shared_ptr<const Json> page, std::size_t first)
{
    const auto& results = AsArray(Member(*page, Constants::RESPONSE_FIELD_RESULTS));
    const Seconds start = Clock::Instance().Elapsed();
    for (std::size_t at = first; at < results.size(); ++at) {
        ReadOrSkip(ToString(), [&] { AddResult(results[at]); });
        if (at + 1 < results.size() && Clock::Instance().Elapsed() - start >= MOST_READING_AT_ONCE)
            return ReadLater(std::move(page), at + 1);
    }

    if (Member(*page, Constants::RESPONSE_FIELD_NEXT).is_null())
        FinishLoading();
    else
        ContinueLoading(*page);
}

void SearchItemBase::ReadLater(std::shared_ptr<const Json> page, std::size_t first)
{
    MainLoop::Instance().Post(
        {this, [this, page = std::move(page), first, generation = LoadGeneration(), self = KeepAlive()] {
             if (generation != LoadGeneration() || IsDisposed() || !IsLoading())
                 return;
             try {
                 ReadPage(page, first);
             } catch (...) {
                 if (generation == LoadGeneration() && IsLoading())
                     SetIsReady(false);
                 throw;
             }
         }});
}

void SearchItemBase::ContinueLoading(const Json& page)
{
    Send(Make<HttpRequest>(Read<Uri>(page, Constants::RESPONSE_FIELD_NEXT)));
}

UrlFields ServiceContainersQuery(ContainerType type)
{
    return {PayloadTypeField(type), {Constants::FIND_PARAM_OWNER_USERNAME, Constants::SPECIAL_USERNAME}};
}

bool ReadOrSkip(std::string_view listName, const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const Error& error) {
        LogWarning(fmt::format("{}: skipped what cannot be read: {}", listName, error.what()));
        return false;
    }
}

} // namespace orbisk::qel3
