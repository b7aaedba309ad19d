#include "data/catalogue/general/search_item.h"

#include "core/paging/answer_parsing.h"
#include "core/paging/paginable_filter.h"
#include "core/service/auth.h"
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
// and the other answers come between; what is left of it goes to the back of the main loop's queue. The next page is
// on its way meanwhile, but is read only once the last slice is.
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

    ParseAnswer(response, {this, [this, response, generation = LoadGeneration()](const ParsedAnswer& page) {
                               if (generation != LoadGeneration() || IsDisposed() || !IsLoading())
                                   return;
                               try {
                                   TakePage(page ? page : std::make_shared<const Json>(ParseJson(response->Text())));
                               } catch (...) {
                                   // Parsed away, the page fails the load here rather than in the answer's turn.
                                   if (generation == LoadGeneration() && IsLoading())
                                       SetIsReady(false);
                                   throw;
                               }
                           }});
}

void SearchItemBase::TakePage(std::shared_ptr<const Json> page)
{
    // An answer without its list fails here, before anything is asked on its behalf.
    AsArray(Member(*page, Constants::RESPONSE_FIELD_RESULTS));
    AskAhead(*page);
    ReadPage(std::move(page), 0);
}

bool SearchItemBase::Abort()
{
    DropAhead();
    return CompositeItemBase::Abort();
}

void SearchItemBase::SetIsReady(bool ready)
{
    DropAhead();
    CompositeItemBase::SetIsReady(ready);
}

void SearchItemBase::OnDispose()
{
    m_ahead.reset();
    CompositeItemBase::OnDispose();
}

void SearchItemBase::AskAhead(const Json& page)
{
    // Every list reads on to the last page, so the page that `next` names would be asked for anyway; only the moment
    // changes. A load that ends first takes the request back.
    const Json& next = Member(page, Constants::RESPONSE_FIELD_NEXT);
    if (!next.is_string())
        return;
    const auto request = Make<HttpRequest>(Read<Uri>(page, Constants::RESPONSE_FIELD_NEXT));
    m_ahead = Ahead{.request = request, .generation = LoadGeneration()};
    Send(request, AnswerHandler{this, &SearchItemBase::OnAheadAnswer});
}

void SearchItemBase::DropAhead()
{
    if (!m_ahead)
        return;
    // Forgotten first: the sender may end a request that has not left yet inside the call.
    const HttpRequestPtr request = std::move(m_ahead->request);
    m_ahead.reset();
    Auth::Instance().AbortRequest(request);
}

void SearchItemBase::OnAheadAnswer(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (!m_ahead || m_ahead->request != request)
        return;
    if (m_ahead->isAwaited) {
        m_ahead.reset();
        return DoOnRequestReceived(request, response);
    }
    m_ahead->response = response;
    if (!IsSuccess(response)) {
        m_ahead->hasArrived = true;
        return;
    }
    // Parsed before the page before it is read whole, so that the turn which goes on to it only reads. One that cannot
    // be parsed is parsed again in its turn, which fails the load then.
    ParseAnswer(response, {this, [this, request](const ParsedAnswer& page) {
                               if (!m_ahead || m_ahead->request != request)
                                   return;
                               m_ahead->page = page;
                               m_ahead->hasArrived = true;
                               if (!m_ahead->isAwaited)
                                   return;
                               Ahead ahead = std::move(*m_ahead);
                               m_ahead.reset();
                               HandleLater(std::move(ahead));
                           }});
}

void SearchItemBase::HandleLater(Ahead ahead)
{
    MainLoop::Instance().Post(
        {this, [this, ahead = std::move(ahead), generation = LoadGeneration(), self = KeepAlive()] {
             if (generation != LoadGeneration() || IsDisposed() || !IsLoading())
                 return;
             try {
                 if (ahead.page)
                     TakePage(ahead.page);
                 else
                     DoOnRequestReceived(ahead.request, ahead.response);
             } catch (...) {
                 if (generation == LoadGeneration() && IsLoading())
                     SetIsReady(false);
                 throw;
             }
         }});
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
    if (m_ahead && m_ahead->generation == LoadGeneration()) {
        if (!m_ahead->hasArrived) {
            m_ahead->isAwaited = true;
            return;
        }
        Ahead ahead = std::move(*m_ahead);
        m_ahead.reset();
        // In a turn of its own, as an answer from the network would be, so that this slice stays short.
        return HandleLater(std::move(ahead));
    }
    m_ahead.reset();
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
